// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/orario.h"

#include "platform/runtime/conversions.h"

#include <cmath>
#include <cstdio>

namespace clockcore {

std::optional<Orario> ScomponiSecondi(float s) {
    // Every step stays in single precision: the quotients by whole numbers are worked
    // on the clock's own single-precision value, so 3599.9 s is 0:59:59, never 1:00:00.
    Orario o;
    o.Ore = std::floor(s / 3600.0f);
    if (o.Ore == 24.0f)
        return std::nullopt;
    const float resto = s - 3600.0f * o.Ore;
    o.Minuti = std::floor(resto / 60.0f);
    o.Secondi = std::floor(resto - 60.0f * o.Minuti);
    return o;
}

std::string TestoLettura(const Orario& o) {
    return plat::NumberText(o.Ore) + "." + plat::NumberText(o.Minuti) + "." +
           plat::NumberText(o.Secondi);
}

std::string TestoOrario(const Orario& o) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%02d:%02d:%02d", static_cast<int>(o.Ore),
                  static_cast<int>(o.Minuti), static_cast<int>(o.Secondi));
    return testo;
}

} // namespace clockcore

// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/orario.h"

#include "platform/runtime/conversions.h"

#include <cmath>
#include <cstddef>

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
    // Each part is a whole number from 0 to 59, so its two digits go straight into the
    // pattern: the tick that names the clock runs no formatting for it.
    std::string testo = "00:00:00";
    const float parti[] = {o.Ore, o.Minuti, o.Secondi};
    for (std::size_t i = 0; i < 3; ++i) {
        const int n = static_cast<int>(parti[i]);
        testo[3 * i] = static_cast<char>('0' + n / 10);
        testo[3 * i + 1] = static_cast<char>('0' + n % 10);
    }
    return testo;
}

} // namespace clockcore

// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockcore/angoli.h"

namespace clockcore {

AngoliOrologio AngoliLancette(const Orario& o, double pi) {
    // The quotients by whole numbers are single precision; the products with pi double.
    AngoliOrologio a;
    a.AngoloSecondi = pi * (o.Secondi / 30.0f);
    a.AngoloMinuti = pi * (o.Minuti / 30.0f);
    a.AngoloOre = pi * (o.Ore / 6.0f) + a.AngoloMinuti / (4.0 * pi);
    return a;
}

} // namespace clockcore

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/stampa_mese.h"

namespace pandeo {

void stampaMese(plat::Surface& superficie, const MeseCalendario& mese) {
    superficie.ClearSurface();
    superficie.SetForeColor(plat::PaletteColour(0));
    // Two empty lines keep the grid clear of the weekday headings.
    superficie.PrintText({}, true);
    superficie.PrintText({}, true);
    for (const Casella& casella : mese.caselle)
        superficie.PrintText({plat::TabTo(casella.colonna), double(casella.giorno)}, false);
}

} // namespace pandeo

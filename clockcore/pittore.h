// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/campi.h"
#include "clockcore/modello.h"
#include "platform/runtime/services.h"
#include "platform/runtime/surface.h"

namespace clockcore {

// Draws the hands and the dial over what the last tick left, then draws over in the back
// colour the hands that must not stay: the second hand always, the minute hand during
// seconds 59 and 0, the hour hand during second 59. Writes the centre and the tip
// offsets into the fields first; reads the angles and PiGreco from them.
void DipingiLancette(plat::Surface& s, plat::RandomSource& caso, const ModelloOrologio& m,
                     CampiOrologio& c);

// The 60 yellow dots, the centre ring when the build has one and the 12 hour dots in
// fresh random colours. Leaves the dial pen in force.
void Quadrante(plat::Surface& s, plat::RandomSource& caso, const ModelloOrologio& m,
               const CampiOrologio& c);

} // namespace clockcore

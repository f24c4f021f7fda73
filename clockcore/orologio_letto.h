// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/campi.h"
#include "clockcore/modello.h"
#include "platform/forms/surface_part.h"

namespace clockcore {

// Tells screen readers where the painted clock's dial lies and the time it shows, as the
// last tick left them. The name changes with the shown second, and only then is it told.
inline void MostraOrologio(plat::SurfacePart& orologio, const CampiOrologio& campi,
                           const ModelloOrologio& modello) {
    const auto r = static_cast<float>(modello.RaggioQuadrante);
    orologio.SetPlace({static_cast<float>(campi.CentroX) - r, static_cast<float>(campi.CentroY) - r,
                       2 * r, 2 * r});
    orologio.SetName(TestoOrario(campi.Ora));
}

} // namespace clockcore

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/modello.h"

namespace allarme {

// The alarm clock's face, in the middle of its window.
inline constexpr clockcore::ModelloOrologio ModelloSveglia{
    .LunghezzaSecondi = 2500,
    .LunghezzaMinuti = 2800,
    .LunghezzaOre = 2300,
    .RaggioQuadrante = 3000,
    .PennaTick = 5,
    .PennaQuadrante = 10,
    .DivisoreCentro = 2,
    .CentroX = clockcore::PrecisioneCentro::Singola,
    .CentroY = clockcore::InteroCentro::Bit32,
    .RaggioAnello = 100.0f,
    .Ordine = clockcore::OrdineCancellazione::CancellaPoiSfondo,
};

} // namespace allarme

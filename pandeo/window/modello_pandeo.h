// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/modello.h"

namespace pandeo {

// The calendar-calculator's smaller face, towards the lower right of its window; its
// minute hand reaches the dots.
inline constexpr clockcore::ModelloOrologio ModelloPandeo{
    .LunghezzaSecondi = 1500,
    .LunghezzaMinuti = 1800,
    .LunghezzaOre = 1300,
    .RaggioQuadrante = 1800,
    .PennaTick = 2,
    .PennaQuadrante = 2,
    .DivisoreCentro = 1.3,
    .CentroX = clockcore::PrecisioneCentro::Doppia,
    .CentroY = clockcore::InteroCentro::Bit16,
    .RaggioAnello = std::nullopt,
    .Ordine = clockcore::OrdineCancellazione::SfondoPoiCancella,
};

} // namespace pandeo

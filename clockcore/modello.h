// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace clockcore {

// The precision the centre's x is held in.
enum class PrecisioneCentro { Singola, Doppia };
// The integer the centre's y is rounded to.
enum class InteroCentro { Bit32, Bit16 };
// The order of the two steps after the hour hand: drawing the second hand over in the
// back colour, and setting the back colour.
enum class OrdineCancellazione { CancellaPoiSfondo, SfondoPoiCancella };

// The painted clock's constants for one build. Places and lengths in twips, pens in
// pixels.
struct ModelloOrologio {
    double LunghezzaSecondi;
    double LunghezzaMinuti;
    double LunghezzaOre;
    double RaggioQuadrante;
    int PennaTick;      // the second hand is drawn with it
    int PennaQuadrante; // the dial and everything after it
    double DivisoreCentro;
    PrecisioneCentro CentroX;
    InteroCentro CentroY;
    std::optional<float> RaggioAnello; // the black ring at the centre, when drawn
    OrdineCancellazione Ordine;
};

// The alarm clock's face, in the middle of its window.
inline constexpr ModelloOrologio ModelloSveglia{
    .LunghezzaSecondi = 2500,
    .LunghezzaMinuti = 2800,
    .LunghezzaOre = 2300,
    .RaggioQuadrante = 3000,
    .PennaTick = 5,
    .PennaQuadrante = 10,
    .DivisoreCentro = 2,
    .CentroX = PrecisioneCentro::Singola,
    .CentroY = InteroCentro::Bit32,
    .RaggioAnello = 100.0f,
    .Ordine = OrdineCancellazione::CancellaPoiSfondo,
};

// The calendar-calculator's smaller face, towards the lower right of its window; its
// minute hand reaches the dots.
inline constexpr ModelloOrologio ModelloPandeo{
    .LunghezzaSecondi = 1500,
    .LunghezzaMinuti = 1800,
    .LunghezzaOre = 1300,
    .RaggioQuadrante = 1800,
    .PennaTick = 2,
    .PennaQuadrante = 2,
    .DivisoreCentro = 1.3,
    .CentroX = PrecisioneCentro::Doppia,
    .CentroY = InteroCentro::Bit16,
    .RaggioAnello = std::nullopt,
    .Ordine = OrdineCancellazione::SfondoPoiCancella,
};

} // namespace clockcore

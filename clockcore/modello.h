// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/surface.h"

#include <optional>

namespace clockcore {

// The precision the centre's x is held in.
enum class PrecisioneCentro { Singola, Doppia };
// The integer the centre's y is rounded to.
enum class InteroCentro { Bit32, Bit16 };
// The order of the two steps after the hour hand: drawing the second hand over in the
// back colour, and setting the back colour.
enum class OrdineCancellazione { CancellaPoiSfondo, SfondoPoiCancella };

// The painted clock's constants for one build, which the program that shows the clock
// declares. Places and lengths in twips, pens in pixels.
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
    plat::Colour ColoreSecondi{0, 255, 0};
    plat::Colour ColoreMinuti{255, 0, 0};
    plat::Colour ColoreOre{0, 0, 255};
    plat::Colour ColorePunti{255, 255, 0}; // the dial's minute dots
    plat::Colour ColoreAnello{0, 0, 0};
    // The back colour, which the hands are erased in: the palette's light grey (7).
    plat::Colour Sfondo{192, 192, 192};
};

} // namespace clockcore

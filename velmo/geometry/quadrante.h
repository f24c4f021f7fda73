// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmo {

// The dial's centre in twips from the window's top-left, whatever the screen's size.
inline constexpr std::int16_t PernoX = 6600;
inline constexpr std::int16_t PernoY = 4520;
// The clock's angles are worked with this value where pi would stand; the faces' marks
// and hands lie where it puts them.
inline constexpr double PiApprossimato = 3.14;

// Hand lengths, in twips.
struct Lunghezze {
    double secondi;
    double minuti;
    double ore;
};
inline constexpr Lunghezze LunghezzeCaricamento{3500, 3000, 2500}; // until the first tick
inline constexpr Lunghezze LunghezzeTick{3400, 3200, 2500};

// Single precision: the places handed to the line controls and to drawing.
struct Punto {
    float x;
    float y;
};

struct Tacca {
    Punto esterno; // on the ring's outer radius
    Punto interno;
};

// The angle of x sixtieths of a turn from 12 o'clock: seconds, minutes and tick indexes.
double AngoloSessantesimi(double x);
// The hour hand's angle, moved on by half a degree a minute.
double AngoloPerOre(double ore, double minuti);
// The point at that angle and distance from the centre.
Punto PosizionePunta(double angolo, double lunghezza);
// The segment of tick i of the ring, outer point first.
Tacca TaccaQuadrante(int i);

// Where a hub of that size is placed to lie centred on the dial.
Punto PosizioneMozzo(float larghezza, float altezza);
// Where the window is moved at load, for a screen of that size in twips.
Punto PosizioneFinestra(float larghezzaSchermo, float altezzaSchermo);

} // namespace velmo

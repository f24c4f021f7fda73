// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/geometry/quadrante.h"

#include <cmath>

namespace velmo {
namespace {

constexpr double RaggioEsterno = 3600;
constexpr double RaggioInterno = 3502;

// A quarter turn back, so that a reading of 0 points to 12 o'clock.
constexpr double QuartoDiGiro = PiApprossimato / 2;

} // namespace

double AngoloSessantesimi(double x) {
    return x * PiApprossimato / 30 - QuartoDiGiro;
}

double AngoloPerOre(double ore, double minuti) {
    return (ore * 30 + minuti / 2) * PiApprossimato / 180 - QuartoDiGiro;
}

Punto PosizionePunta(double angolo, double lunghezza) {
    // Worked in double; only the sums are rounded to single precision.
    return {static_cast<float>(std::cos(angolo) * lunghezza + PernoX),
            static_cast<float>(std::sin(angolo) * lunghezza + PernoY)};
}

Tacca TaccaQuadrante(int i) {
    const double a = AngoloSessantesimi(i);
    return {PosizionePunta(a, RaggioEsterno), PosizionePunta(a, RaggioInterno)};
}

Punto PosizioneMozzo(float larghezza, float altezza) {
    return {PernoX - larghezza / 2, PernoY - altezza / 2};
}

Punto PosizioneFinestra(float larghezzaSchermo, float altezzaSchermo) {
    return {static_cast<float>(larghezzaSchermo / 20000.0),
            static_cast<float>(altezzaSchermo / 20000.0)};
}

} // namespace velmo

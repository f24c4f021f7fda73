// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/angoli.h"
#include "clockcore/orario.h"

#include <cstdint>
#include <string>

namespace clockcore {

// A hand's tip relative to the centre, y upwards.
struct Scarto {
    double dx = 0;
    double dy = 0;
};

// The clock's fields of the window, all rewritten by every tick before they are read.
struct CampiOrologio {
    double PiGreco = 0;
    float SecondiGiorno = 0;
    Orario Ora;
    std::string Lettura;
    AngoliOrologio Angoli;
    double CentroX = 0; // holds a single-precision value when the build says so
    std::int32_t CentroY = 0;
    Scarto PuntaSecondi, PuntaMinuti, PuntaOre;
};

} // namespace clockcore

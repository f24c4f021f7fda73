// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/orario.h"

namespace clockcore {

// Hand angles in radians, clockwise from 12 o'clock. Hours 12 to 23 give angles of a
// whole turn and more; only their sine and cosine are used.
struct AngoliOrologio {
    double AngoloSecondi = 0;
    double AngoloMinuti = 0;
    double AngoloOre = 0;
    friend bool operator==(const AngoliOrologio&, const AngoliOrologio&) = default;
};

// The hour hand takes the minute angle divided by 4 pi past the hour, not by 12: the
// clock's face has always shown it so.
AngoliOrologio AngoliLancette(const Orario& o, double pi);

} // namespace clockcore

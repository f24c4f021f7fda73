// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

namespace support {

// A number written with a fixed count of decimals, as a worked-out figure is written down;
// comparing the texts tells the last digit that matters and no bits beyond it.
inline std::string Fixed(double v, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    return text;
}

// The same, with its sign always written.
inline std::string SignedFixed(double v, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%+.*f", places, v);
    return text;
}

} // namespace support

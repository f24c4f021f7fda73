// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velmo {

// The parts of a time text, whole values held as doubles; hours run 0 to 23.
struct OrarioScomposto {
    double ore = 0;
    double minuti = 0;
    double secondi = 0;
};

// Reads a time text "hh:mm:ss": hours from characters 1-2, minutes from 4-5, seconds
// from the last two, each as the whole part of the number it begins with. A shorter
// text gives what its characters there give (none: 0), never a failure.
OrarioScomposto ScomponiOrario(std::string_view testo);

} // namespace velmo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"
#include "surface.h"

#include <array>

namespace plat {

namespace {

// Builds colours from three components or from a fixed table of 16, and raises a Failure for input
// out of range instead of clamping or wrapping it.
std::uint8_t Part(int value) {
    if (value < 0 || value > 255) {
        Raise(ErrorCode::Overflow);
    }
    return static_cast<std::uint8_t>(value);
}

constexpr std::array<Colour, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

} // namespace

Colour RgbColour(int r, int g, int b) {
    return Colour{Part(r), Part(g), Part(b)};
}

Colour PaletteColour(int n) {
    // The test on the signed n comes before the cast, since -1 turned into a size_t would be a
    // huge index; 0 to 15 pass.
    if (n < 0 || n >= static_cast<int>(kPalette.size())) {
        Raise(ErrorCode::IndexOutOfRange);
    }
    return kPalette[static_cast<std::size_t>(n)];
}

} // namespace plat

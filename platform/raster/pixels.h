// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/geometry.h"

#include <cstddef>
#include <cstdint>

namespace plat::raster {

// A view of 32-bit pixels held elsewhere, row after row: where they start, how many
// pixels lie from the start of one row to the next, and how many rows of how many pixels
// there are. The owner keeps them where they are for as long as the view is used.
struct Pixels {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    Size size;

    std::uint32_t* Row(int y) const { return bits + y * stride; }
    Rect Bounds() const { return Rect(Point{}, size); }
};

} // namespace plat::raster

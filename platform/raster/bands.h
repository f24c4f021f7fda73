// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/geometry.h"

#include <vector>

namespace plat::raster {

// Whether rectangles, from the top down and left to right, already stand as a region keeps
// its own: in rows of rectangles of one top and one height, a row clear of the rows above
// it, no rectangle meeting or touching another of its row. Such rectangles need no merging
// to make a region of them.
bool InBands(const std::vector<Rect>& rects);

} // namespace plat::raster

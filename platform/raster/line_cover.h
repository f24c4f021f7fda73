// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/geometry.h"

#include <vector>

namespace plat::raster {

// A line's cover is cut into bands of this many rows.
inline constexpr int CoverBandRows = 16;

// The pixels that a line `width` pixels wide from (x1, y1) to (x2, y2) (pixels) may touch,
// into `bands`, in bands of rows from its top down: in each, from the leftmost to the
// rightmost pixel within the pen's reach of the part of the line that passes near those
// rows. A hand slanting across a dial covers half of its bounding rectangle, one along a
// row or a column a few rows or columns.
void LineCover(float x1, float y1, float x2, float y2, int width, std::vector<Rect>& bands);

// The rectangle around rectangles.
Rect BoundsOf(const std::vector<Rect>& rects);

// What either of two covers holds, into `joined`: each cover a rectangle to a band, the
// bands from the top down, clear of one another. The joined rectangles stand as a region
// keeps its own, but that bands may touch: in rows of one top and one height, from the top
// down, each row's rectangles from the left, apart.
void JoinCovers(const std::vector<Rect>& a, const std::vector<Rect>& b, std::vector<Rect>& joined);

} // namespace plat::raster

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/geometry.h"

#include <algorithm>
#include <cmath>

namespace plat::raster {

// The pixels of a wide ring, row by row, for drawing that must touch exactly the same
// pixels every time it is repeated (an erasure in the back colour then leaves no trace).
// A pixel belongs to the ring when its centre does. Rings of odd width are centred on the
// middle of their pixel, those of even width on its corner. Each row goes to
// row(y, first, end), end excluded.

namespace detail {
inline double StrokeOffset(int width) {
    return width % 2 ? 0.5 : 0.0;
}
// Rounding to whole pixels without a library call.
inline int Floor(double v) {
    const int i = static_cast<int>(v);
    return i - (v < i);
}
inline int Ceil(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i);
}
// The pixels whose centres lie from lo to hi on a row.
template <class Row> void CentresRow(int y, double lo, double hi, Row& row) {
    if (lo > hi)
        return;
    const int first = Ceil(lo - 0.5);
    const int end = Floor(hi - 0.5) + 1;
    if (end > first)
        row(y, first, end);
}
} // namespace detail

// A ring: every pixel whose centre lies within width / 2 of the circle of this radius.
template <class Row> void RingSpans(Point c, int radius, int width, Row&& row) {
    const double o = detail::StrokeOffset(width);
    const double cx = c.x + o, cy = c.y + o;
    const double outer = radius + width / 2.0;
    const double inner = radius - width / 2.0;
    const int top = static_cast<int>(std::ceil(cy - outer - 0.5));
    const int bottom = static_cast<int>(std::floor(cy + outer - 0.5));
    for (int y = top; y <= bottom; ++y) {
        const double d = y + 0.5 - cy;
        const double ho2 = outer * outer - d * d;
        if (ho2 < 0)
            continue;
        const double ho = std::sqrt(ho2);
        const double hi2 = inner > 0 ? inner * inner - d * d : -1;
        if (hi2 <= 0) {
            detail::CentresRow(y, cx - ho, cx + ho, row);
            continue;
        }
        // The pixels strictly inside the inner circle are left out.
        const double hi = std::sqrt(hi2);
        const int first = static_cast<int>(std::ceil(cx - ho - 0.5));
        const int end = static_cast<int>(std::floor(cx + ho - 0.5)) + 1;
        const int holeFirst = static_cast<int>(std::floor(cx - hi - 0.5)) + 1;
        const int holeEnd = static_cast<int>(std::ceil(cx + hi - 0.5));
        if (holeEnd <= holeFirst) {
            row(y, first, end);
            continue;
        }
        if (holeFirst > first)
            row(y, first, std::min(holeFirst, end));
        if (end > holeEnd)
            row(y, std::max(holeEnd, first), end);
    }
}

} // namespace plat::raster

#pragma once

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace plat {

// The pixels of wide strokes, row by row, for drawing that must touch exactly the same
// pixels every time it is repeated (an erasure in the back colour then leaves no trace).
// A pixel belongs to a shape when its centre does. Shapes of odd width are centred on the
// middle of their pixel, those of even width on its corner, so that a level line `width`
// pixels wide covers exactly `width` rows. Each row goes to row(y, first, end), end
// excluded.

namespace detail {
inline double StrokeOffset(int width) {
    return width % 2 ? 0.5 : 0.0;
}
// Rounding to whole pixels without a library call: a few dozen strokes a tick make
// thousands of these.
inline int Floor(double v) {
    const int i = static_cast<int>(v);
    return i - (v < i);
}
inline int Ceil(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i);
}
// The pixels whose centres lie from lo to hi on a row.
template <class Row> void Span(int y, double lo, double hi, Row& row) {
    if (lo > hi)
        return;
    const int first = Ceil(lo - 0.5);
    const int end = Floor(hi - 0.5) + 1;
    if (end > first)
        row(y, first, end);
}
} // namespace detail

// A line with round ends: every pixel within width / 2 of the segment from a to b.
template <class Row> void LineSpans(QPoint a, QPoint b, int width, Row&& row) {
    const double o = detail::StrokeOffset(width);
    const double ax = a.x() + o, ay = a.y() + o, bx = b.x() + o, by = b.y() + o;
    const double r = width / 2.0;
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    const double rl = r * std::sqrt(length2);
    const double inf = std::numeric_limits<double>::infinity();
    const double inverseDx = dx != 0 ? 1 / dx : 0, inverseDy = dy != 0 ? 1 / dy : 0;
    const int top = static_cast<int>(std::ceil(std::min(ay, by) - r - 0.5));
    const int bottom = static_cast<int>(std::floor(std::max(ay, by) + r - 0.5));
    for (int y = top; y <= bottom; ++y) {
        const double yc = y + 0.5;
        double lo = inf, hi = -inf;
        for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double h2 = r * r - (yc - cy) * (yc - cy);
            if (h2 >= 0) {
                const double h = std::sqrt(h2);
                lo = std::min(lo, cx - h);
                hi = std::max(hi, cx + h);
            }
        }
        if (length2 > 0) {
            // The band between the ends: along the segment from 0 to its length, across it
            // within the radius.
            const double ry = yc - ay;
            double xl = -inf, xh = inf;
            if (dx != 0) {
                const double p = ax - ry * dy * inverseDx, q = ax + (length2 - ry * dy) * inverseDx;
                xl = std::max(xl, std::min(p, q));
                xh = std::min(xh, std::max(p, q));
            } else if (ry * dy < 0 || ry * dy > length2) {
                xh = -inf;
            }
            if (dy != 0) {
                const double p = ax + (dx * ry - rl) * inverseDy,
                             q = ax + (dx * ry + rl) * inverseDy;
                xl = std::max(xl, std::min(p, q));
                xh = std::min(xh, std::max(p, q));
            } else if (std::abs(dx * ry) > rl) {
                xh = -inf;
            }
            if (xl <= xh) {
                lo = std::min(lo, xl);
                hi = std::max(hi, xh);
            }
        }
        detail::Span(y, lo, hi, row);
    }
}

// A ring: every pixel whose centre lies within width / 2 of the circle of this radius.
template <class Row> void RingSpans(QPoint c, int radius, int width, Row&& row) {
    const double o = detail::StrokeOffset(width);
    const double cx = c.x() + o, cy = c.y() + o;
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
            detail::Span(y, cx - ho, cx + ho, row);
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

} // namespace plat

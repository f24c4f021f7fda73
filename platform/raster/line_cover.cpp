// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/line_cover.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace plat::raster {

// Walks down the line in bands of 16 rows and finds for each the stretch t0 to t1 of the line (0
// at its start, 1 at its end) near those rows. From (0, 0) to (64, 32) with width 4 the margin is
// 3, so the first band is rows -3 to 12, t runs from 0 to 0.5 and the columns are -3 to 35.
void LineCover(float x1, float y1, float x2, float y2, int width, std::vector<Rect>& bands) {
    bands.clear();
    const float margin = static_cast<float>(width / 2 + 1);
    const int top = static_cast<int>(std::floor(std::min(y1, y2) - margin));
    const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + margin));
    for (int row = top; row <= bottom; row += CoverBandRows) {
        const int last = std::min(row + CoverBandRows - 1, bottom);
        // The part of the line from which the pen reaches these rows.
        float t0 = 0, t1 = 1;
        // A level line would divide by zero here; it keeps its whole length for each band. The
        // inner min and max order ta and tb for lines that run upwards.
        if (y1 != y2) {
            const float ta = (static_cast<float>(row) - 1 - margin - y1) / (y2 - y1);
            const float tb = (static_cast<float>(last) + 1 + margin - y1) / (y2 - y1);
            t0 = std::max(0.0f, std::min(ta, tb));
            t1 = std::min(1.0f, std::max(ta, tb));
        }
        const float xa = x1 + (x2 - x1) * t0, xb = x1 + (x2 - x1) * t1;
        bands.emplace_back(Point{static_cast<int>(std::floor(std::min(xa, xb) - margin)), row},
                           Point{static_cast<int>(std::ceil(std::max(xa, xb) + margin)), last});
    }
}

Rect BoundsOf(const std::vector<Rect>& rects) {
    Rect bounds;
    for (const Rect& r : rects)
        bounds = bounds | r;
    return bounds;
}

void JoinCovers(const std::vector<Rect>& a, const std::vector<Rect>& b, std::vector<Rect>& joined) {
    // `joined` is emptied before the covers are read, so it must be neither `a` nor `b`.
    joined.clear();
    std::size_t i = 0, j = 0;
    // y is the first row not yet dealt with; i and j stand at the first band of each cover that
    // ends at or below it.
    int y = INT_MIN;
    while (true) {
        while (i < a.size() && a[i].Bottom() < y)
            ++i;
        while (j < b.size() && b[j].Bottom() < y)
            ++j;
        if (i == a.size() && j == b.size())
            return;
        const int nextA = i < a.size() ? a[i].Top() : INT_MAX;
        const int nextB = j < b.size() ? b[j].Top() : INT_MAX;
        const bool inA = nextA <= y, inB = nextB <= y;
        if (!inA && !inB) {
            y = std::min(nextA, nextB);
            // Neither cover holds row y, so the gap is skipped.
            continue;
        }
        // The rows from y down to where a band of either ends or one of the other begins.
        const int end = std::min(inA ? a[i].Bottom() : nextA - 1, inB ? b[j].Bottom() : nextB - 1);
        const auto add = [&](int left, int right) {
            joined.emplace_back(Point{left, y}, Point{right, end});
        };
        if (inA && inB) {
            const Rect &ra = a[i], &rb = b[j];
            // The + 1 also joins rectangles that only touch, such as columns up to 9 and columns
            // from 10.
            if (ra.Left() <= rb.Right() + 1 && rb.Left() <= ra.Right() + 1) {
                add(std::min(ra.Left(), rb.Left()), std::max(ra.Right(), rb.Right()));
            } else {
                const Rect& first = ra.Left() < rb.Left() ? ra : rb;
                const Rect& second = ra.Left() < rb.Left() ? rb : ra;
                add(first.Left(), first.Right());
                add(second.Left(), second.Right());
            }
        } else {
            const Rect& r = inA ? a[i] : b[j];
            add(r.Left(), r.Right());
        }
        y = end + 1;
    }
}

} // namespace plat::raster

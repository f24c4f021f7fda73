// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/shape.h"

#include <algorithm>

namespace plat::raster {

namespace {

// The rectangle around spans [first, end).
Rect Around(const std::vector<Span>& spans, std::size_t first, std::size_t end) {
    // The range must hold at least one span, as the first one seeds the bounds.
    int left = spans[first].x0, right = spans[first].x1;
    int top = spans[first].y, bottom = top;
    for (std::size_t i = first; i < end; ++i) {
        left = std::min(left, spans[i].x0);
        right = std::max(right, spans[i].x1);
        top = std::min(top, spans[i].y);
        bottom = std::max(bottom, spans[i].y);
    }
    // x1 is one past the last pixel, while a Rect includes its right column.
    return Rect(Point{left, top}, Point{right - 1, bottom});
}

} // namespace

Shape MakeShape(std::vector<Span> spans) {
    Shape shape;
    if (!spans.empty()) {
        shape.bounds = Around(spans, 0, spans.size());
        for (std::size_t first = 0; first < spans.size();) {
            // A band starts at its first span's row, not at a multiple of 16: spans on rows 0, 5,
            // 20 and 30 make one band of 0 and 5 and another of 20 and 30. Rows out of order would
            // break this grouping.
            const int bandTop = spans[first].y;
            std::size_t end = first;
            while (end < spans.size() && spans[end].y < bandTop + Shape::BandRows)
                ++end;
            shape.bands.push_back({first, end, Around(spans, first, end)});
            first = end;
        }
    }
    // Moved only now, as Around() reads the spans until here; the bands hold indices, which stay
    // right after the move.
    shape.spans = std::move(spans);
    return shape;
}

std::vector<Span> CoveredSpans(const Pixels& coverage, Point start) {
    std::vector<Span> spans;
    for (int y = 0; y < coverage.size.height; ++y)
        CoveredRuns(coverage.Row(y), 0, coverage.size.width, [&](int from, int end) {
            spans.push_back({y - start.y, from - start.x, end - start.x});
        });
    return spans;
}

} // namespace plat::raster

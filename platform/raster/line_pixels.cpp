// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/line_pixels.h"

#include "platform/raster/shape.h"

#include <algorithm>
#include <cmath>

namespace plat::raster {

namespace {

// Every place a second hand stands in a minute, and one more.
constexpr std::size_t Capacity = 61;

} // namespace

// Works in the line's own pixels and takes `origin` off only to index `drawn`. The runs come out
// sorted by row, which the search in Fill() relies on.
LinePixels LinePixels::Read(const Pixels& drawn, Point origin, PointF from, PointF to, int reach) {
    // Each row is read only near the line: within the pen's reach of the part of it
    // that passes the row.
    LinePixels pixels;
    const int columns = drawn.size.width;
    const PointF d = to - from;
    for (int y = 0; y < drawn.size.height; ++y) {
        const double row = origin.y + y + 0.5;
        double t0 = 0, t1 = 1;
        if (d.y != 0) {
            const double ta = (row - reach - from.y) / d.y, tb = (row + reach - from.y) / d.y;
            t0 = std::max(0.0, std::min(ta, tb));
            t1 = std::min(1.0, std::max(ta, tb));
            // The pen misses this row. With the line's y from 10 to 20 and a reach of 3, row
            // centre 5.5 gives -0.75 and -0.15, so t0 is 0 and t1 is -0.15.
            if (t0 > t1)
                continue;
        }
        const double xa = from.x + d.x * t0, xb = from.x + d.x * t1;
        const int left =
            std::max(0, static_cast<int>(std::floor(std::min(xa, xb))) - reach - origin.x);
        const int right =
            std::min(columns, static_cast<int>(std::ceil(std::max(xa, xb))) + reach + 1 - origin.x);
        // When the line lies beside `drawn`, left is not below right and no run is found.
        CoveredRuns(drawn.Row(y), left, right, [&](int first, int end) {
            pixels.runs.push_back({origin.y + y, origin.x + first, origin.x + end});
        });
    }
    return pixels;
}

void LinePixels::Fill(const Pixels& image, Point offset, const Rect& rect,
                      std::uint32_t pixel) const {
    // `rect` is in the line's pixels, so the image is moved there too: 200 by 100 pixels at offset
    // (100, 50) become columns -100 to 99 and rows -50 to 49. If nothing is left, the bottom is -1
    // and the loop ends at once.
    const Rect inside = rect & Rect(-offset, image.size);
    auto run = std::lower_bound(runs.begin(), runs.end(), inside.Top(),
                                [](const Run& r, int y) { return r.y < y; });
    for (; run != runs.end() && run->y <= inside.Bottom(); ++run) {
        const int first = std::max(run->first, inside.Left());
        const int end = std::min(run->end, inside.Right() + 1);
        if (first < end) {
            std::uint32_t* from = image.Row(run->y + offset.y) + (first + offset.x);
            std::fill(from, from + (end - first), pixel);
        }
    }
}

// A hit does not move its entry, so the one dropped at capacity is the one made longest ago,
// however recently it was used. Callers share ownership, so pixels they hold outlive their place
// in the cache.
std::shared_ptr<const LinePixels> LinePixelCache::Of(PointF from, PointF to, int width) {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        // Exactly the same ends: a hair's difference may set another pixel.
        return k.from.x == from.x && k.from.y == from.y && k.to.x == to.x && k.to.y == to.y &&
               k.width == width;
    });
    if (found != kept_.end())
        return found->pixels;
    if (kept_.size() == Capacity)
        kept_.erase(kept_.begin());
    kept_.push_back(
        {from, to, width, std::make_shared<const LinePixels>(rasterise_(from, to, width))});
    return kept_.back().pixels;
}

} // namespace plat::raster

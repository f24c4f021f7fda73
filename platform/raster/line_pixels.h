// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/pixels.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat::raster {

// The pixels that the toolkit's aliased painter sets for a straight line drawn with a
// round-capped pen, as runs along rows, on a device of whole pixels (a device pixel ratio
// of 1).
struct LinePixels {
    struct Run {
        int y, first, end; // the pixels first to end - 1 of row y
    };
    std::vector<Run> runs; // from the top down, each row from the left

    // The covered pixels of `drawn`, on which the rasteriser drew the line from `from` to
    // `to` with a pen that reaches `reach` pixels from it, and whose pixel (0, 0) lies at
    // `origin` of the line's own pixels.
    static LinePixels Read(const Pixels& drawn, Point origin, PointF from, PointF to, int reach);

    // Sets to `pixel` the runs' pixels inside `rect` on `image`, on which the line's
    // (0, 0) lies at `offset`.
    void Fill(const Pixels& image, Point offset, const Rect& rect, std::uint32_t pixel) const;
};

// A line's pixels come from the rasteriser once for each place it stands: the hands of a
// clock come back to the same sixty places, and their pixels are then found again here.
class LinePixelCache {
  public:
    // The pixels of the line from `from` to `to`, `width` pixels wide.
    using Rasterise = LinePixels (*)(PointF from, PointF to, int width);
    explicit LinePixelCache(Rasterise rasterise) : rasterise_(rasterise) {}

    std::shared_ptr<const LinePixels> Of(PointF from, PointF to, int width);

  private:
    struct Kept {
        PointF from, to;
        int width;
        std::shared_ptr<const LinePixels> pixels;
    };
    Rasterise rasterise_;
    std::vector<Kept> kept_; // the most recently made last
};

} // namespace plat::raster

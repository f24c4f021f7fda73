// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/shape.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat::raster {

// The pixels of straight strokes, worked out once by the toolkit's rasteriser for each
// shape (the offset from start to end and the pen width) and reused. The faces draw the
// same strokes again at every tick, so after the first tick drawing one is a few row
// fills. Aliased strokes between whole pixels are the same wherever they stand, so a
// shape's spans hold for every start point.
class StrokeCache {
  public:
    // The spans of a stroke from (0, 0) to `delta`, as the rasteriser sets them.
    using Rasterise = std::vector<Span> (*)(Point delta, int width);
    explicit StrokeCache(Rasterise rasterise) : rasterise_(rasterise) {}

    // width in device pixels; 1 or less is a one-pixel line, more has round ends.
    // The shape stays where it is until the cache is next full.
    const Shape& Spans(Point delta, int width);
    // The next new shape starts the cache afresh.
    bool Full() const { return spans_.size() >= MaxShapes; }

  private:
    // Enough shapes for every stroke of a face, its hands' positions over an hour included;
    // past that the cache starts afresh rather than growing without bound.
    static constexpr std::size_t MaxShapes = 8192;
    static std::uint64_t Key(Point delta, int width);
    Rasterise rasterise_;
    std::unordered_map<std::uint64_t, Shape> spans_;
};

} // namespace plat::raster

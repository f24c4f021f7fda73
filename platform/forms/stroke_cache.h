// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat {

// A row of pixels a stroke covers, relative to the stroke's start: [x0, x1) on row y.
struct Span {
    int y, x0, x1;
};

// The pixels of straight strokes, worked out once by Qt's rasteriser for each shape (the
// offset from start to end and the pen width) and reused. The faces draw the same strokes
// again at every tick, so after the first tick drawing one is a few row fills. Aliased
// strokes between whole pixels are the same wherever they stand, so a shape's spans hold
// for every start point.
class StrokeCache {
  public:
    // width in device pixels; 1 or less is a one-pixel line, more has round ends.
    const std::vector<Span>& Spans(QPoint delta, int width);

  private:
    static std::uint64_t Key(QPoint delta, int width);
    std::unordered_map<std::uint64_t, std::vector<Span>> spans_;
};

} // namespace plat

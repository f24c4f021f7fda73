// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat {

// A row of pixels a stroke covers, relative to the stroke's start: [x0, x1) on row y.
struct Span {
    int y, x0, x1;
};

// The pixels of a shape drawn in one colour, row by row from top to bottom, and the
// rectangle around them, both relative to the point the shape is drawn at. The rows go in
// bands of a few, each with the rectangle around its spans, for checking a band at once.
struct Shape {
    struct Band {
        std::size_t first, end; // its spans
        QRect bounds;
    };
    static constexpr int BandRows = 16;
    std::vector<Span> spans;
    QRect bounds;
    std::vector<Band> bands;
};

// The shape of these spans, which go from the top row down.
Shape MakeShape(std::vector<Span> spans);

// The pixels of straight strokes, worked out once by Qt's rasteriser for each shape (the
// offset from start to end and the pen width) and reused. The faces draw the same strokes
// again at every tick, so after the first tick drawing one is a few row fills. Aliased
// strokes between whole pixels are the same wherever they stand, so a shape's spans hold
// for every start point.
class StrokeCache {
  public:
    // width in device pixels; 1 or less is a one-pixel line, more has round ends.
    // The shape stays where it is until the cache is next full.
    const Shape& Spans(QPoint delta, int width);
    // The next new shape starts the cache afresh.
    bool Full() const { return spans_.size() >= MaxShapes; }

  private:
    // Enough shapes for every stroke of a face, its hands' positions over an hour included;
    // past that the cache starts afresh rather than growing without bound.
    static constexpr std::size_t MaxShapes = 8192;
    static std::uint64_t Key(QPoint delta, int width);
    std::unordered_map<std::uint64_t, Shape> spans_;
};

} // namespace plat

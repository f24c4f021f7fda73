// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/pixels.h"

#include <cstdint>
#include <vector>

namespace plat::raster {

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
        Rect bounds;
    };
    static constexpr int BandRows = 16;
    std::vector<Span> spans;
    Rect bounds;
    std::vector<Band> bands;
};

// The shape of these spans, which go from the top row down.
Shape MakeShape(std::vector<Span> spans);

// A rasteriser's coverage, drawn on premultiplied pixels that were transparent: a pixel is
// covered when its alpha (the top byte) is not 0. Each run of covered pixels from `first`
// to `end` (excluded) on the row goes to run(from, end).
template <class Run> void CoveredRuns(const std::uint32_t* row, int first, int end, Run&& run) {
    for (int x = first; x < end;) {
        if ((row[x] >> 24) == 0) {
            ++x;
            continue;
        }
        const int from = x;
        while (x < end && (row[x] >> 24) != 0)
            ++x;
        run(from, x);
    }
}

// The spans of every pixel covered on `coverage`, relative to `start`, from the top down.
std::vector<Span> CoveredSpans(const Pixels& coverage, Point start);

} // namespace plat::raster

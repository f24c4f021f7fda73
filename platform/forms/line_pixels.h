// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

namespace plat {

// The pixels that Qt's aliased painter sets for a straight line drawn with a round-capped
// pen, as runs along rows, on a device of whole pixels (a device pixel ratio of 1).
struct LinePixels {
    struct Run {
        int y, first, end; // the pixels first to end - 1 of row y
    };
    std::vector<Run> runs; // from the top down, each row from the left

    // Sets to `pixel` the runs' pixels inside `rect` on an image of 32-bit pixels (its
    // bits, the pixels to a row, its size), on which the line's (0, 0) lies at `offset`.
    void Fill(quint32* bits, qsizetype stride, QSize size, QPoint offset, const QRect& rect,
              quint32 pixel) const;
};

// A line's pixels come from Qt's rasteriser once for each place it stands: the hands of a
// clock come back to the same sixty places, and their pixels are then found again here.
class LinePixelCache {
  public:
    std::shared_ptr<const LinePixels> Of(QPointF from, QPointF to, int width);

  private:
    struct Kept {
        QPointF from, to;
        int width;
        std::shared_ptr<const LinePixels> pixels;
    };
    std::vector<Kept> kept_; // the most recently made last
};

} // namespace plat

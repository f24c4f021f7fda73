// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the back end only: the pixels Qt's aliased rasteriser sets for a stroke or a line,
// asked once for each shape and kept by the pixel pipeline's caches.
#pragma once

#include "platform/raster/line_pixels.h"
#include "platform/raster/shape.h"

#include <vector>

namespace plat {

// A stroke from (0, 0) to `delta`, `width` device pixels wide: 1 or less is a one-pixel
// line, more has round ends.
std::vector<raster::Span> StrokeSpans(raster::Point delta, int width);

// A line from `from` to `to` drawn with a round-capped pen `width` pixels wide.
raster::LinePixels RasteriseLine(raster::PointF from, raster::PointF to, int width);

} // namespace plat

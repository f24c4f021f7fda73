// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the back end only.
#pragma once

#include "platform/raster/painted_over.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>
#include <vector>

class QPainter;

namespace plat {

// A control's painting over the window's pixels, copied where it is repeated over the same
// pixels: Qt's painter sets each pixel from the pixel under it alone, so the copy is the
// painting. Used on the window's own image, in its device pixels.
class RepeatedPainting {
  public:
    // Paints a widget's `painted` region (its own pixels) with `paint`, on the painter `p`
    // of the widget, or copies what `paint` made there before where it can.
    void Paint(QPainter& p, const QRect& widget, const QRegion& painted,
               const std::function<void()>& paint);
    // The same onto `window`, the window's own image with the widget's (0, 0) at `offset` on
    // it; with none (null), `paint` paints.
    void Paint(QImage* window, QPoint offset, const QRect& widget, const QRegion& painted,
               const std::function<void()>& paint);
    // What the painting makes has changed: the next one paints.
    void Forget() { over_.Forget(); }

  private:
    raster::PaintedOver over_;
    std::vector<raster::Rect> there_; // the painted rectangles, kept for their capacity
};

// The window's own image that a painter paints on, of the same pixels and unscaled, with
// where the painted widget's (0, 0) lies on it; null on any other device.
QImage* WindowImage(QPainter& p, QPoint& offset);

} // namespace plat

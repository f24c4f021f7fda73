// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_surface/repeated_painting.h"

#include "platform/qt_surface/raster_types.h"

#include <QPaintEngine>
#include <QPainter>

namespace plat {

// Repeats a control's earlier painting by copying where it can, and otherwise paints and records
// the result. The painter's device gives the window image and its translation the offset. A scaled
// or rotated painter gives null and leaves the offset as it was, and the control then simply
// paints.
QImage* WindowImage(QPainter& p, QPoint& offset) {
    if (!p.paintEngine() || p.deviceTransform().type() > QTransform::TxTranslate)
        return nullptr;
    QImage* window = WindowPixels(p.paintEngine()->paintDevice());
    if (window)
        offset = p.deviceTransform().map(QPoint(0, 0));
    return window;
}

void RepeatedPainting::Paint(QPainter& p, const QRect& widget, const QRegion& painted,
                             const std::function<void()>& paint) {
    QPoint offset;
    QImage* window = WindowImage(p, offset);
    Paint(window, offset, widget, painted, paint);
}

void RepeatedPainting::Paint(QImage* window, QPoint offset, const QRect& widget,
                             const QRegion& painted, const std::function<void()>& paint) {
    if (!window) {
        paint();
        return;
    }
    // Clipped to the image, as a widget may reach past its edge.
    const QRect box = widget.translated(offset) & window->rect();
    there_.clear();
    for (const QRect& r : painted.translated(offset) & box)
        there_.push_back(ToRaster(r));
    const raster::Pixels pixels = PixelsOf(*window);
    if (over_.Repeat(pixels, ToRaster(box), there_))
        return;
    // Has to precede paint(), which overwrites the pixels it starts from.
    over_.Before(pixels, ToRaster(box), there_);
    paint();
    over_.After(pixels);
}

} // namespace plat

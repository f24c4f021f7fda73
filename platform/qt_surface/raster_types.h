// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the back end only: Qt's pixels and rectangles as the pixel pipeline's, at the edge
// between them. The view shares the image's pixels; nothing is copied.
#pragma once

#include "platform/raster/pixels.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

namespace plat {

inline raster::Point ToRaster(QPoint p) {
    return {p.x(), p.y()};
}
inline raster::PointF ToRaster(QPointF p) {
    return {p.x(), p.y()};
}
inline raster::Size ToRaster(QSize s) {
    return {s.width(), s.height()};
}
inline raster::Rect ToRaster(const QRect& r) {
    return raster::Rect(raster::Point{r.left(), r.top()}, raster::Point{r.right(), r.bottom()});
}
inline QPoint ToQt(raster::Point p) {
    return QPoint(p.x, p.y);
}
inline QRect ToQt(const raster::Rect& r) {
    return QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right(), r.Bottom()));
}

// The pixels of a 32-bit image that is not shared, where they stand: asking a shared image
// for them would copy them first.
inline raster::Pixels PixelsOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4,
            ToRaster(image.size())};
}

// Whether an image holds a window's pixels as the pixel pipeline sets them: 32 bits a
// pixel, unscaled.
inline bool HoldsWindowPixels(const QImage& image) {
    return (image.format() == QImage::Format_RGB32 ||
            image.format() == QImage::Format_ARGB32_Premultiplied) &&
           image.devicePixelRatio() == 1;
}

// The image a painting goes to, where it holds the window's pixels so; null on any other
// device.
inline QImage* WindowPixels(QPaintDevice* device) {
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return HoldsWindowPixels(*image) ? image : nullptr;
}

} // namespace plat

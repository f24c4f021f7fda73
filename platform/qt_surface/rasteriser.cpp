// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_surface/rasteriser.h"

#include "platform/qt_surface/raster_types.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

// Finds the pixels Qt sets for a stroke or a line by drawing it on a scratch image just large
// enough for it and reading that image back. Strokes join whole pixels, so their delta alone fixes
// the shape. Lines may start and end between pixels, so their true ends are drawn and handed on
// with the pixels.
std::vector<raster::Span> StrokeSpans(raster::Point d, int width) {
    const QPoint delta = ToQt(d);
    const int margin = width + 2;
    // A negative delta moves the start over, so that the stroke stays inside: (-5, 3) at width 3
    // gives margin 5, start (10, 5), end (5, 8) and a 16 by 14 image.
    const QPoint start(margin + std::max(0, -delta.x()), margin + std::max(0, -delta.y()));
    QImage scratch(std::abs(delta.x()) + 2 * margin + 1, std::abs(delta.y()) + 2 * margin + 1,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Qt::black);
        pen.setWidth(width <= 1 ? 0 : width);
        pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
        p.setPen(pen);
        if (delta.isNull())
            p.drawPoint(start);
        else
            p.drawLine(start, start + delta);
    }
    return raster::CoveredSpans(PixelsOf(scratch), ToRaster(start));
}

raster::LinePixels RasteriseLine(raster::PointF a, raster::PointF b, int width) {
    const QPointF from(a.x, a.y), to(b.x, b.y);
    // Drawn on an image that holds the whole pen, placed at a whole pixel, so that the
    // rasteriser sets the pixels it sets on the window.
    const int reach = width + 2;
    // Floor, as a cast rounds towards zero: a least x of -0.5 at width 2 gives -5, not -4.
    const QPoint origin(static_cast<int>(std::floor(std::min(from.x(), to.x()))) - reach,
                        static_cast<int>(std::floor(std::min(from.y(), to.y()))) - reach);
    const QPoint end(static_cast<int>(std::ceil(std::max(from.x(), to.x()))) + reach,
                     static_cast<int>(std::ceil(std::max(from.y(), to.y()))) + reach);
    QImage image(QSize(end.x() - origin.x() + 1, end.y() - origin.y() + 1),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised, and leftover values could pass for drawn pixels.
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        QPen pen(Qt::black, width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.translate(-origin);
        p.drawLine(from, to);
    }
    return raster::LinePixels::Read(PixelsOf(image), ToRaster(origin), a, b, reach);
}

} // namespace plat

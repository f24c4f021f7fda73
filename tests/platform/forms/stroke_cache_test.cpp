// SPDX-License-Identifier: GPL-3.0-or-later
// The cached spans of a stroke cover exactly the pixels Qt's rasteriser paints for it,
// wherever the stroke stands.
#include "platform/qt_surface/raster_types.h"
#include "platform/qt_surface/rasteriser.h"
#include "platform/raster/stroke_cache.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Paints the same stroke twice on white images, once with QPainter and once by filling the cache's
// spans, and compares the two pixel for pixel. The cache is asked by delta and width alone, so one
// set of spans must fit each of the three starts.
QImage Direct(QPoint a, QPoint b, int width) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    // Width 0 is Qt's cosmetic pen, which draws one pixel wide.
    pen.setWidth(width <= 1 ? 0 : width);
    pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    p.setPen(pen);
    // A stroke with no delta is a dot: the point takes its shape from the pen's cap and width.
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
    return image;
}

QImage FromSpans(QPoint a, const std::vector<plat::raster::Span>& spans) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const plat::raster::Span& s : spans)
        for (int x = s.x0; x < s.x1; ++x)
            image.setPixelColor(a.x() + x, a.y() + s.y, Qt::black);
    return image;
}

TEST(StrokeCache, SpansArePixelForPixelWhatQtPaintsAnywhere) {
    struct Case {
        QPoint delta;
        int width;
    };
    const Case cases[] = {
        {{111, -124}, 5}, {{-153, -6}, 10}, {{93, 161}, 10}, {{0, -150}, 4},
        {{7, 0}, 2},      {{6, -6}, 4},     {{-3, 5}, 1},    {{120, 37}, 1},
        {{0, 0}, 1},      {{0, 0}, 10},     {{1, 1}, 3},     {{-77, 140}, 3},
    };
    plat::raster::StrokeCache cache(plat::StrokeSpans);
    for (const Case& c : cases) {
        // All strokes stay inside the 400 x 400 image from these starts: the lowest ends at 213 +
        // 161 = 374, plus half its width of 10.
        for (QPoint start : {QPoint(200, 200), QPoint(171, 213), QPoint(230, 188)}) {
            const auto& spans = cache.Spans(plat::ToRaster(c.delta), c.width).spans;
            EXPECT_EQ(FromSpans(start, spans), Direct(start, start + c.delta, c.width))
                << "delta " << c.delta.x() << "," << c.delta.y() << " width " << c.width << " at "
                << start.x() << "," << start.y();
        }
    }
}

} // namespace

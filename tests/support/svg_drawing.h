// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"
#include "platform/qt/pictures.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace support {

// A picture as the SVG reader draws it over an image of the picture's size times the
// ratio: how the windows drew their pictures when they read the SVGs themselves.
inline QImage SvgDrawing(const QString& svgFile, const plat::Picture& picture, qreal ratio) {
    QSvgRenderer svg(svgFile);
    QImage image(QSize(picture.width, picture.height) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

// The largest difference of one channel between two images of one size.
inline int LargestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

// What a window shows of a picture, at the ratios the build drew it at and at others: the
// SVG's own pixels where the build drew that ratio, and a close likeness elsewhere.
inline void ExpectPictureAsItsSvg(const plat::Picture& picture, const QString& svgFile) {
    plat::PictureCache pictures;
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QImage shown = pictures.Render(picture, ratio);
        const QImage svg = SvgDrawing(svgFile, picture, ratio);
        ASSERT_EQ(shown.size(), svg.size()) << ratio;
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_EQ(LargestDifference(shown, svg), 0) << svgFile.toStdString() << " at " << ratio;
    }
    // Drawn from the next larger drawing: the picture, slightly softer at its edges.
    for (const qreal ratio : {1.1, 1.6, 4.0}) {
        const QImage shown = pictures.Render(picture, ratio);
        const QImage svg = SvgDrawing(svgFile, picture, ratio);
        ASSERT_EQ(shown.size(), svg.size()) << ratio;
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        qint64 total = 0;
        const QImage x = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < svg.height(); ++row)
            for (int column = 0; column < svg.width(); ++column)
                total += std::abs(qAlpha(x.pixel(column, row)) - qAlpha(svg.pixel(column, row)));
        EXPECT_LT(total / (svg.width() * svg.height()), 16)
            << svgFile.toStdString() << " at " << ratio;
    }
}

} // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace support {

// The pixels of an image inside an area for which `counts` holds.
inline int CountIn(const QImage& image, const QRect& area,
                   const std::function<bool(QColor)>& counts) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += counts(image.pixelColor(x, y));
    return n;
}

// The pixels of one colour inside an area.
inline int CountIn(const QImage& image, const QRect& area, QColor colour) {
    return CountIn(image, area, [&](QColor c) { return c == colour; });
}

// Whether two images of one size show the same colours, whatever their formats.
inline bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

} // namespace support

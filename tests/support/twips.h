// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/units.h"

#include <QPoint>
#include <QRect>
#include <cmath>

// Places in twips, as the pixels a test looks at.
namespace support {

// Rounded to the nearest pixel, as the surface draws.
inline QPoint PixelAt(double x, double y) {
    return QPoint(plat::TwipsToWholePixels(static_cast<float>(x)),
                  plat::TwipsToWholePixels(static_cast<float>(y)));
}

// Cut down to a whole pixel, as the controls are placed.
inline int PixelCut(float twips) {
    return static_cast<int>(plat::TwipsToPixels(twips));
}
inline QPoint PixelCorner(float x, float y) {
    return QPoint(PixelCut(x), PixelCut(y));
}
inline QRect PixelRect(float left, float top, float width, float height) {
    return QRect(PixelCut(left), PixelCut(top), PixelCut(width), PixelCut(height));
}

} // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace plat {

// The programs lay out their windows for 96 dots per inch: 15 twips to a pixel, 20 twips
// to a point. The mapping is fixed, whatever DPI the display reports, so that a layout
// looks the same on every machine; the toolkit's device pixel ratio scales it on HiDPI
// screens.
inline constexpr float TwipsPerPixel = 15.0f;
inline constexpr float TwipsPerPoint = 20.0f;

inline float TwipsToPixels(float twips) {
    return twips / TwipsPerPixel;
}
inline float PixelsToTwips(float pixels) {
    return pixels * TwipsPerPixel;
}
inline int TwipsToWholePixels(float twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
// Rounds half away from zero, as std::lround does, without its library call: the surface
// rounds every point it draws. Exact for what an int holds, since a double less its whole
// part is exact.
inline int RoundHalfAway(double v) {
    const int whole = static_cast<int>(v); // toward zero
    const double rest = v - whole;
    return whole + (rest >= 0.5) - (rest <= -0.5);
}
// A point size as a pixel size at 96 DPI (8.25 pt is 11 px).
inline float PointsToPixels(float points) {
    return points * TwipsPerPoint / TwipsPerPixel;
}

} // namespace plat

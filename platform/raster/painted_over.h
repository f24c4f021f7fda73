// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/pixels.h"

#include <cstdint>
#include <vector>

namespace plat::raster {

// What a control's painting made of the window's pixels under it, pixel by pixel, so that
// painting it again over the same pixels is copying what it made: a painter that sets each
// pixel from the pixel under it alone makes the same of the same, so the copy is the
// painting. Kept in the window's own pixels; `painted` is the part of `box` (the control's
// rectangle) that is painted, as rectangles apart from each other.
class PaintedOver {
  public:
    // What the painting makes has changed: the next one paints.
    void Forget() { box_ = Rect(); }

    // Sets the pixels inside `painted` to what the painting made of them, when each holds
    // what it held under that painting; false, and nothing set, otherwise.
    bool Repeat(const Pixels& window, const Rect& box, const std::vector<Rect>& painted);
    // Around a painting: what lies under it inside `painted`, then what it made there.
    void Before(const Pixels& window, const Rect& box, const std::vector<Rect>& painted);
    void After(const Pixels& window);

  private:
    std::size_t At(int x, int y) const {
        return static_cast<std::size_t>((y - box_.Top()) * box_.Width() + (x - box_.Left()));
    }
    Rect box_;
    std::vector<std::uint32_t> under_, made_;
    std::vector<unsigned char> known_; // whether under_ and made_ hold the pixel
    std::vector<Rect> painting_;
};

} // namespace plat::raster

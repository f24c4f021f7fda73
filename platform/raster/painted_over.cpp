// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/painted_over.h"

#include <cstring>

namespace plat::raster {

// Checks every row before copying any, so a mismatch late in `painted` leaves the window as it
// was. `painted` must lie inside `box`, as At() does not clip.
bool PaintedOver::Repeat(const Pixels& window, const Rect& box, const std::vector<Rect>& painted) {
    if (box != box_)
        return false;
    for (const Rect& r : painted) {
        const auto n = static_cast<std::size_t>(r.Width());
        for (int y = r.Top(); y <= r.Bottom(); ++y) {
            const std::size_t at = At(r.Left(), y);
            // One 0 byte among the row's n flags means that a pixel there was never recorded.
            if (std::memchr(known_.data() + at, 0, n) ||
                std::memcmp(window.Row(y) + r.Left(), under_.data() + at, n * 4) != 0)
                return false;
        }
    }
    for (const Rect& r : painted) {
        const auto n = static_cast<std::size_t>(r.Width());
        for (int y = r.Top(); y <= r.Bottom(); ++y)
            std::memcpy(window.Row(y) + r.Left(), made_.data() + At(r.Left(), y), n * 4);
    }
    return true;
}

void PaintedOver::Before(const Pixels& window, const Rect& box, const std::vector<Rect>& painted) {
    // A new box changes what At() yields, so nothing kept still applies. With the same box, pixels
    // recorded by earlier paintings of other parts stay known.
    if (box != box_) {
        box_ = box;
        const auto n = static_cast<std::size_t>(box.Width() * box.Height());
        under_.assign(n, 0);
        made_.assign(n, 0);
        known_.assign(n, 0);
    }
    // Kept so that After() reads back exactly these rectangles. It must run before the next
    // Repeat(), because until then under_ is new while made_ may still be from an earlier
    // painting.
    painting_ = painted;
    for (const Rect& r : painted) {
        const auto n = static_cast<std::size_t>(r.Width());
        for (int y = r.Top(); y <= r.Bottom(); ++y)
            std::memcpy(under_.data() + At(r.Left(), y), window.Row(y) + r.Left(), n * 4);
    }
}

void PaintedOver::After(const Pixels& window) {
    for (const Rect& r : painting_) {
        const auto n = static_cast<std::size_t>(r.Width());
        for (int y = r.Top(); y <= r.Bottom(); ++y) {
            std::memcpy(made_.data() + At(r.Left(), y), window.Row(y) + r.Left(), n * 4);
            std::memset(known_.data() + At(r.Left(), y), 1, n);
        }
    }
}

} // namespace plat::raster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/bands.h"

namespace plat::raster {

// Compares each rectangle with its predecessor alone, in one pass; an empty list passes.
bool InBands(const std::vector<Rect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        if (r.Empty())
            return false;
        if (i == 0)
            continue;
        const Rect& before = rects[i - 1];
        const bool sameRow = r.Top() == before.Top();
        // Edges are inclusive: after a right edge of 9, a left of 10 touches and fails, 11 passes.
        if (sameRow ? r.Height() != before.Height() || r.Left() <= before.Right() + 1
                    : r.Top() <= before.Bottom() + 1)
            return false;
    }
    return true;
}

} // namespace plat::raster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/stroke_cache.h"

namespace plat::raster {

// Packs x into the top 24 bits, y into the next 24 and the width into the low 16; a negative
// offset keeps its low bits, so -1 becomes 0xFFFFFF.
std::uint64_t StrokeCache::Key(Point delta, int width) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.x) & 0xFFFFFFu) << 40) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.y) & 0xFFFFFFu) << 16) |
           static_cast<std::uint64_t>(width & 0xFFFF);
}

const Shape& StrokeCache::Spans(Point delta, int width) {
    const std::uint64_t key = Key(delta, width);
    auto it = spans_.find(key);
    if (it != spans_.end())
        return it->second;
    // Clearing ends every reference returned before; merely adding a shape does not, as the map
    // never moves its elements.
    if (Full())
        spans_.clear();
    return spans_.emplace(key, MakeShape(rasterise_(delta, width))).first->second;
}

} // namespace plat::raster

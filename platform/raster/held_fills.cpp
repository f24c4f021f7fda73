// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/held_fills.h"

#include <new>

namespace plat::raster {

HeldFills::HeldFills(Size imageSize)
    : columns_(static_cast<std::size_t>((imageSize.width + TileSize - 1) / TileSize)),
      written_(static_cast<std::uint64_t*>(std::calloc(
          columns_ * static_cast<std::size_t>((imageSize.height + TileSize - 1) / TileSize),
          sizeof(std::uint64_t)))) {
    if (!written_)
        throw std::bad_alloc();
}

void HeldFills::Written(const Rect& rect) {
    ++stamp_;
    for (int y = rect.Top() / TileSize; y <= rect.Bottom() / TileSize; ++y)
        for (int x = rect.Left() / TileSize; x <= rect.Right() / TileSize; ++x)
            written_[static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(x)] = stamp_;
}

void HeldFills::Look(std::size_t index, const FillQueue::Fill& fill) {
    if (index >= seen_.size())
        seen_.resize(index + 1);
    Seen& seen = seen_[index];
    // A fill's visible pixels are made anew for a new batch, often in the memory of the
    // shape before. What was seen of that one no longer counts, as shapes are never made
    // anew without ForgetAll(); its count of bands is what it must not keep, for the stamps
    // of a shape with more bands to stay inside the vector.
    if (seen.shape != fill.shape || seen.bands.size() != fill.shape->bands.size() ||
        seen.origin != fill.origin || seen.pixel != fill.pixel || seen.blank != fill.blank) {
        seen.shape = fill.shape;
        seen.origin = fill.origin;
        seen.pixel = fill.pixel;
        seen.blank = fill.blank;
        seen.bands.assign(fill.shape->bands.size(), 0);
    }
    looked_ = &seen;
}

bool HeldFills::Untouched(const Rect& box, std::uint64_t since) const {
    const std::size_t left = Tile(box.Left()), right = Tile(box.Right());
    const std::uint64_t* row = written_.get() + Tile(box.Top()) * columns_;
    const std::uint64_t* const end = written_.get() + (Tile(box.Bottom()) + 1) * columns_;
    for (; row != end; row += columns_) {
        // Compared without a branch per tile: a band reaches a few tiles across.
        bool newer = false;
        for (std::size_t x = left; x <= right; ++x)
            newer |= row[x] > since;
        if (newer)
            return false;
    }
    return true;
}

} // namespace plat::raster

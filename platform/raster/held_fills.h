// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/fill_queue.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace plat::raster {

// Which bands of a batch's fills are known to hold their colour already. A face draws the
// same shapes at the same places at every tick, most of them over pixels that hold them:
// a band seen to hold is not looked at again, for the fill at the same place in the next
// batches, until a write reaches a tile under it.
class HeldFills {
  public:
    explicit HeldFills(Size imageSize);

    // Pixels inside `rect` (image pixels, inside the image) are written.
    void Written(const Rect& rect);
    // Pixels [first, end) of row y, inside the image, are written.
    void WrittenRow(int y, int first, int end) {
        std::uint64_t* row = written_.get() + Tile(y) * columns_;
        for (std::size_t x = Tile(first), last = Tile(end - 1); x <= last; ++x)
            row[x] = stamp_;
    }
    // Every pixel may have changed, or the shapes are made anew.
    void ForgetAll() { validFrom_ = ++stamp_; }

    // The fill at `index` of its batch, which holds pixels as the surface draws it.
    void Look(std::size_t index, const FillQueue::Fill& fill);
    // Whether band `band` of the fill looked at (placed at `box`, clipped to the image)
    // holds its colour since it was last seen to.
    bool Holds(std::size_t band, const Rect& box) const {
        const std::uint64_t seen = looked_->bands[band];
        return seen > validFrom_ && Untouched(box, seen);
    }
    void SeenToHold(std::size_t band) { looked_->bands[band] = ++stamp_; }
    // A write that follows stamps the tiles after all that was seen so far.
    void Writing() { ++stamp_; }

  private:
    // Pixels across a tile: fewer than lie between two dots of a clock's dial.
    static constexpr int TileSize = 8;
    // The tile that pixel column (or row) x, inside the image, lies in.
    static std::size_t Tile(int x) { return static_cast<unsigned>(x) / TileSize; }
    bool Untouched(const Rect& box, std::uint64_t since) const;

    struct Seen {
        const Shape* shape = nullptr;
        Point origin;
        std::uint32_t pixel = 0, blank = 0;
        std::vector<std::uint64_t> bands; // when each was seen to hold, or 0
    };
    struct Free {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };
    std::size_t columns_;
    // Per tile, the stamp of its last write (0 before any). Asked for zeroed, as the system
    // hands out untouched memory: the tiles of a screen that nothing draws on, most of a
    // full-screen window's, take none.
    std::unique_ptr<std::uint64_t[], Free> written_;
    std::vector<Seen> seen_; // per place in a batch
    Seen* looked_ = nullptr;
    std::uint64_t stamp_ = 1;
    std::uint64_t validFrom_ = 1; // what was seen before it no longer counts
};

} // namespace plat::raster

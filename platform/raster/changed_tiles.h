// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/pixels.h"

#include <cstdint>
#include <vector>

namespace plat::raster {

// What drawing has really changed in an image since the last flush. Before each drawing
// the tiles it may reach are remembered as they were; at the flush only the tiles whose
// pixels now differ are reported. A face that draws its whole picture again at every tick
// thus sends the screen only the few pixels that moved, in few rectangles.
class ChangedTiles {
  public:
    explicit ChangedTiles(Size imageSize);

    // Before drawing inside `rect` (image pixels; clipped to the image).
    void Touch(const Pixels& image, const Rect& rect);
    // Before drawing the pixels from `first` to `end` (excluded) of row y, inside the image.
    void TouchRow(const Pixels& image, int y, int first, int end) {
        const int row = (y / TileSize) * columns_;
        for (int tile = row + first / TileSize; tile <= row + (end - 1) / TileSize; ++tile)
            if (!drawn_[static_cast<std::size_t>(tile)] ||
                (!all_ && slot_[static_cast<std::size_t>(tile)] < 0))
                TouchTile(image, tile);
    }
    // Drawing inside `rect` (image pixels, inside the image) whose change is known without
    // comparing: its tiles count as drawn on, for the next clearing.
    void MarkDrawn(const Rect& rect);
    // Everything is to be sent, without comparing (the whole image was filled), and
    // nothing has been drawn on it since.
    void TouchAll();
    bool Empty() const { return touched_.empty() && !all_; }

    // Whether the tile of pixel (x, y), inside the image, was drawn on since the image was
    // last filled whole; outside such tiles the image holds its fill.
    bool Drawn(int x, int y) const {
        return drawn_[static_cast<std::size_t>((y / TileSize) * columns_ + x / TileSize)];
    }
    // Per tile of the row of tiles that holds pixel row y (inside the image), from the left:
    // whether it was drawn on since the image was last filled whole.
    const char* DrawnRow(int y) const {
        return drawn_.data() + static_cast<std::size_t>(Tile(y) * columns_);
    }
    // The tile that pixel column (or row) x lies in, counted from 0, and how far it reaches:
    // the first column past it.
    static int Tile(int x) { return static_cast<int>(static_cast<unsigned>(x) / TileSize); }
    static int TileEnd(int x) { return (Tile(x) + 1) * TileSize; }

    // The tiles drawn on since the image was last filled whole, touched before they are
    // cleared; outside them the image holds its fill. Forgets that they were drawn on.
    std::vector<Rect> TakeDrawn(const Pixels& image);

    // The changed parts, each as the smallest rectangle around it, and forgets the touches.
    // The list holds until the next call.
    const std::vector<Rect>& TakeChanged(const Pixels& image);

  private:
    static constexpr int TileSize = 16; // pixels across a tile
    Rect TileRect(int tile) const;
    void TouchTile(const Pixels& image, int tile);
    // Saves a tile's pixels as they are before this flush's first drawing on it.
    void Remember(const Pixels& image, int tile);

    Size size_;
    int columns_;
    std::vector<int> slot_;    // per tile: where its saved pixels are, or -1
    std::vector<int> touched_; // tiles touched since the last flush
    // Their pixels before the first touch, a tile's square each; kept at its largest size
    // between flushes.
    std::vector<std::uint32_t> saved_;
    std::size_t used_ = 0; // how much of it holds saved tiles
    bool all_ = false;
    std::vector<char> drawn_;    // per tile: drawn on since the last whole fill
    std::vector<int> drawnList_; // those tiles
    std::vector<Rect> changed_;  // what the last TakeChanged found, kept for its capacity
};

} // namespace plat::raster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/canvas.h"

#include <algorithm>

namespace plat::raster {

namespace {

// Pixels of a rectangle shown without looking up its tiles: a tile's.
constexpr int SmallRect = 16 * 16;

} // namespace

Canvas::Canvas(const Pixels& pixels, StrokeCache::Rasterise stroke)
    : pixels_(pixels), changed_(pixels.size), strokes_(stroke), held_(pixels.size) {
    changed_.TouchAll();
}

void Canvas::Touching(const Rect& rect, std::uint32_t back) {
    ApplyFills(); // drawn before
    const Rect r = rect & pixels_.Bounds();
    if (!r.Empty())
        held_.Written(r);
    for (int y = r.Top(); y <= r.Bottom(); ++y) {
        std::uint32_t* line = pixels_.Row(y);
        ShowInPlace(line + r.Left(), r.Width(), back);
    }
    changed_.Touch(pixels_, rect);
}

void Canvas::Blanked() {
    held_.ForgetAll();
    changed_.TouchAll();
}

void Canvas::ClearDrawn(std::uint32_t back) {
    ApplyFills();
    std::uint32_t* const bits = pixels_.bits;
    const std::ptrdiff_t stride = pixels_.stride;
    // Pixels that already show the back colour keep what they hold, so that they do not
    // count as changed.
    for (const Rect& tile : changed_.TakeDrawn(pixels_)) {
        held_.Written(tile);
        for (int y = tile.Top(); y <= tile.Bottom(); ++y) {
            std::uint32_t* line = bits + y * stride;
            std::replace_if(
                line + tile.Left(), line + tile.Right() + 1,
                [back](std::uint32_t p) { return p != back; }, 0u);
        }
    }
}

void Canvas::Rescale(const Pixels& to, double step) {
    ApplyFills();
    // Each new pixel takes the old one under it, unwritten (back colour) pixels staying
    // unwritten. The whole is sent; what is copied counts as drawn, for clearing to wipe it.
    ChangedTiles changed(to.size);
    changed.TouchAll();
    const Size from = pixels_.size;
    for (int y = 0; y < to.size.height; ++y) {
        const std::uint32_t* source =
            pixels_.Row(std::min(static_cast<int>(y * step), from.height - 1));
        std::uint32_t* row = nullptr;
        int first = 0, end = 0;
        for (int x = 0; x < to.size.width; ++x) {
            const std::uint32_t pixel =
                source[std::min(static_cast<int>(x * step), from.width - 1)];
            if (pixel == 0)
                continue;
            if (!row) {
                row = to.Row(y);
                first = x;
            }
            row[x] = pixel;
            end = x + 1;
        }
        if (row)
            changed.TouchRow(to, y, first, end);
    }
    pixels_ = to;
    changed_ = std::move(changed);
    held_ = HeldFills(to.size);
    reported_.clear();
}

void Canvas::Show(const Pixels& window, const Rect& rect, Point offset, std::uint32_t back) const {
    // Tiles never drawn on hold the back colour: they are filled with it, not read, so that
    // a first frame of the whole screen does not read in a screen of zeros, and so that the
    // larger rectangles of a tick, which mostly lie where the surface holds its fill alone
    // (under moving hands, under a label), cost a fill. The tiles are looked up once for
    // each band of rows that crosses the same tiles, in runs of tiles alike, and each run is
    // then filled or shown row by row. Rectangles no larger than a tile, mostly what was
    // just drawn, are shown as they are: looking their tiles up costs more than it spares.
    std::uint32_t* to = window.Row(rect.Top()) + rect.Left();
    const std::uint32_t* from = pixels_.Row(rect.Top() - offset.y) + (rect.Left() - offset.x);
    if (rect.Width() * rect.Height() <= SmallRect) {
        for (int y = rect.Top(); y <= rect.Bottom(); ++y) {
            ShowRow(to, from, rect.Width(), back);
            to += window.stride;
            from += pixels_.stride;
        }
        return;
    }
    const int left = rect.Left() - offset.x, right = left + rect.Width();
    for (int y = rect.Top(); y <= rect.Bottom();) {
        const int row = y - offset.y;
        const int rows = std::min(rect.Bottom() + 1 - y, ChangedTiles::TileEnd(row) - row);
        const char* tiles = changed_.DrawnRow(row);
        for (int x = left; x < right;) {
            const char drawn = tiles[ChangedTiles::Tile(x)];
            int end = ChangedTiles::TileEnd(x);
            while (end < right && tiles[ChangedTiles::Tile(end)] == drawn)
                end = ChangedTiles::TileEnd(end);
            end = std::min(end, right);
            std::uint32_t* out = window.Row(y) + (x + offset.x);
            const std::uint32_t* in = pixels_.Row(row) + x;
            for (int k = 0; k < rows; ++k, out += window.stride, in += pixels_.stride) {
                if (drawn)
                    ShowRow(out, in, end - x, back);
                else
                    FillRow(out, end - x, back);
            }
            x = end;
        }
        y += rows;
    }
}

const std::vector<Rect>& Canvas::TakeChanged() {
    ApplyFills();
    std::vector<Rect>& changed = flushed_;
    changed = changed_.TakeChanged(pixels_);
    changed.insert(changed.end(), reported_.begin(), reported_.end());
    reported_.clear();
    // From the top down, each rectangle mostly joins the region below the others, which
    // costs the region far less than one among them.
    std::sort(changed.begin(), changed.end(), [](const Rect& a, const Rect& b) {
        return a.Top() != b.Top() ? a.Top() < b.Top() : a.Left() < b.Left();
    });
    return changed;
}

} // namespace plat::raster

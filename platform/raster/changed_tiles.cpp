// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/changed_tiles.h"

#include <algorithm>
#include <cstring>

namespace plat::raster {

ChangedTiles::ChangedTiles(Size imageSize)
    : size_(imageSize), columns_((imageSize.width + TileSize - 1) / TileSize),
      slot_(static_cast<std::size_t>(columns_ * ((imageSize.height + TileSize - 1) / TileSize)),
            -1),
      drawn_(slot_.size(), 0) {}

Rect ChangedTiles::TileRect(int tile) const {
    const int x = (tile % columns_) * TileSize;
    const int y = (tile / columns_) * TileSize;
    return Rect(x, y, std::min(TileSize, size_.width - x), std::min(TileSize, size_.height - y));
}

namespace {

// One tile's rows, copied or compared in whole tile widths where the tile lies inside the
// image (the copies then compile to a few wide moves), else in what lies inside.
constexpr int RowBytes = 16 * 4;

// The unchanged pixels that may be sent along to spare a rectangle.
constexpr int MergeWaste = 32 * 32;

void CopyRows(std::uint32_t* out, int stride, const Pixels& image, const Rect& t) {
    const std::size_t bytes = static_cast<std::size_t>(t.Width()) * 4;
    for (int y = t.Top(); y <= t.Bottom(); ++y, out += stride) {
        const std::uint32_t* line = image.Row(y) + t.Left();
        if (bytes == RowBytes)
            std::memcpy(out, line, RowBytes);
        else
            std::memcpy(out, line, bytes);
    }
}

// Four pixels at a time, in the machine's vector registers where it has them.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

Pixels4 Load4(const std::uint32_t* p) {
    Pixels4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

bool Zero(Pixels4 v) {
    const Halves h = reinterpret_cast<Halves>(v);
    return (h[0] | h[1]) == 0;
}

// A whole tile row's differing bits, per lane of four pixels.
struct RowDifference {
    Pixels4 d[4];
    RowDifference(const std::uint32_t* a, const std::uint32_t* b) {
        for (int k = 0; k < 4; ++k)
            d[k] = Load4(a + 4 * k) ^ Load4(b + 4 * k);
    }
    bool None() const { return Zero(d[0] | d[1] | d[2] | d[3]); }
};

bool SameRow(const std::uint32_t* a, const std::uint32_t* b, int width) {
    if (width != 16)
        return std::memcmp(a, b, static_cast<std::size_t>(width) * 4) == 0;
    return RowDifference(a, b).None();
}

// The pixels of a tile that differ from those saved before, as the smallest rectangle that
// holds them; empty when none does. Most tiles drawn again come out unchanged, so the rows
// are only compared until the first difference.
Rect Difference(const std::uint32_t* before, int stride, const Pixels& image, const Rect& t) {
    int y = t.Top();
    while (y <= t.Bottom() && SameRow(before, image.Row(y) + t.Left(), t.Width())) {
        ++y;
        before += stride;
    }
    if (y > t.Bottom())
        return {};
    const int top = y;
    int bottom = y;
    std::uint32_t columns[16] = {};
    if (t.Width() == 16) {
        Pixels4 lanes[4] = {};
        for (; y <= t.Bottom(); ++y, before += stride) {
            const RowDifference row(before, image.Row(y) + t.Left());
            for (int k = 0; k < 4; ++k)
                lanes[k] |= row.d[k];
            if (!row.None())
                bottom = y;
        }
        std::memcpy(columns, lanes, sizeof columns);
    } else {
        for (; y <= t.Bottom(); ++y, before += stride) {
            const std::uint32_t* line = image.Row(y) + t.Left();
            std::uint32_t row = 0;
            for (int x = 0; x < t.Width(); ++x) {
                columns[x] |= before[x] ^ line[x];
                row |= before[x] ^ line[x];
            }
            if (row)
                bottom = y;
        }
    }
    int left = 0, right = t.Width() - 1;
    while (!columns[left])
        ++left;
    while (!columns[right])
        --right;
    return Rect(Point{t.Left() + left, top}, Point{t.Left() + right, bottom});
}

// The rectangle that holds both.
Rect Both(const Rect& a, const Rect& b) {
    return Rect(Point{std::min(a.Left(), b.Left()), std::min(a.Top(), b.Top())},
                Point{std::max(a.Right(), b.Right()), std::max(a.Bottom(), b.Bottom())});
}

} // namespace

void ChangedTiles::Touch(const Pixels& image, const Rect& rect) {
    const Rect r = rect & Rect(Point{0, 0}, size_);
    if (r.Empty())
        return;
    for (int ty = r.Top() / TileSize; ty <= r.Bottom() / TileSize; ++ty)
        for (int tx = r.Left() / TileSize; tx <= r.Right() / TileSize; ++tx)
            TouchTile(image, ty * columns_ + tx);
}

void ChangedTiles::TouchTile(const Pixels& image, int tile) {
    char& drawn = drawn_[static_cast<std::size_t>(tile)];
    if (!drawn) {
        drawn = 1;
        drawnList_.push_back(tile);
    }
    if (!all_ && slot_[static_cast<std::size_t>(tile)] < 0)
        Remember(image, tile);
}

void ChangedTiles::MarkDrawn(const Rect& rect) {
    for (int ty = rect.Top() / TileSize; ty <= rect.Bottom() / TileSize; ++ty)
        for (int tx = rect.Left() / TileSize; tx <= rect.Right() / TileSize; ++tx) {
            const int tile = ty * columns_ + tx;
            char& drawn = drawn_[static_cast<std::size_t>(tile)];
            if (!drawn) {
                drawn = 1;
                drawnList_.push_back(tile);
            }
        }
}

void ChangedTiles::Remember(const Pixels& image, int tile) {
    slot_[static_cast<std::size_t>(tile)] = static_cast<int>(touched_.size());
    touched_.push_back(tile);
    if (used_ + TileSize * TileSize > saved_.size())
        saved_.resize(std::max<std::size_t>(2 * saved_.size(), 64 * TileSize * TileSize));
    CopyRows(saved_.data() + used_, TileSize, Pixels(image), TileRect(tile));
    used_ += TileSize * TileSize;
}

void ChangedTiles::TouchAll() {
    all_ = true;
    for (int tile : drawnList_)
        drawn_[static_cast<std::size_t>(tile)] = 0;
    drawnList_.clear();
}

std::vector<Rect> ChangedTiles::TakeDrawn(const Pixels& image) {
    std::vector<Rect> tiles;
    tiles.reserve(drawnList_.size());
    for (int tile : drawnList_) {
        drawn_[static_cast<std::size_t>(tile)] = 0;
        if (!all_ && slot_[static_cast<std::size_t>(tile)] < 0)
            Remember(image, tile);
        tiles.push_back(TileRect(tile));
    }
    drawnList_.clear();
    return tiles;
}

const std::vector<Rect>& ChangedTiles::TakeChanged(const Pixels& image) {
    std::vector<Rect>& rects = changed_;
    rects.clear();
    if (all_) {
        rects.emplace_back(Point{0, 0}, size_);
    } else {
        const Pixels pixels(image);
        for (int tile : touched_) {
            const std::uint32_t* before =
                saved_.data() + static_cast<std::size_t>(slot_[static_cast<std::size_t>(tile)]) *
                                    TileSize * TileSize;
            const Rect changed = Difference(before, TileSize, pixels, TileRect(tile));
            if (changed.Empty())
                continue;
            // Neighbouring changes go as one rectangle when that adds only a few pixels to
            // send: each rectangle costs the screen far more than a pixel does.
            bool merged = false;
            for (Rect& r : rects) {
                const Rect both = Both(r, changed);
                if (both.Width() * both.Height() <=
                    r.Width() * r.Height() + changed.Width() * changed.Height() + MergeWaste) {
                    r = both;
                    merged = true;
                    break;
                }
            }
            if (!merged)
                rects.push_back(changed);
        }
    }
    for (int tile : touched_)
        slot_[static_cast<std::size_t>(tile)] = -1;
    touched_.clear();
    used_ = 0;
    all_ = false;
    return rects;
}

} // namespace plat::raster

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/changed_tiles.h"

#include <algorithm>
#include <cstring>

namespace plat {

ChangedTiles::ChangedTiles(QSize imageSize)
    : size_(imageSize), columns_((imageSize.width() + Size - 1) / Size),
      slot_(static_cast<std::size_t>(columns_ * ((imageSize.height() + Size - 1) / Size)), -1),
      drawn_(slot_.size(), 0) {}

QRect ChangedTiles::TileRect(int tile) const {
    const int x = (tile % columns_) * Size;
    const int y = (tile / columns_) * Size;
    return QRect(x, y, std::min(Size, size_.width() - x), std::min(Size, size_.height() - y));
}

namespace {

// One tile's rows, copied or compared in whole tile widths where the tile lies inside the
// image (the copies then compile to a few wide moves), else in what lies inside.
constexpr int RowBytes = 16 * 4;

// The unchanged pixels that may be sent along to spare a rectangle.
constexpr int MergeWaste = 32 * 32;

// The image's pixels, looked up once for all the rows of a tile.
struct Pixels {
    explicit Pixels(const QImage& image) : bits(image.constBits()), stride(image.bytesPerLine()) {}
    const quint32* Row(int y, int x) const {
        return reinterpret_cast<const quint32*>(bits + y * stride) + x;
    }
    const uchar* bits;
    qsizetype stride;
};

void CopyRows(quint32* out, int stride, const Pixels& image, const QRect& t) {
    const std::size_t bytes = static_cast<std::size_t>(t.width()) * 4;
    for (int y = t.top(); y <= t.bottom(); ++y, out += stride) {
        const quint32* line = image.Row(y, t.left());
        if (bytes == RowBytes)
            std::memcpy(out, line, RowBytes);
        else
            std::memcpy(out, line, bytes);
    }
}

// Four pixels at a time, in the machine's vector registers where it has them.
using Pixels4 = quint32 __attribute__((vector_size(16)));
using Halves = quint64 __attribute__((vector_size(16)));

Pixels4 Load4(const quint32* p) {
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
    RowDifference(const quint32* a, const quint32* b) {
        for (int k = 0; k < 4; ++k)
            d[k] = Load4(a + 4 * k) ^ Load4(b + 4 * k);
    }
    bool None() const { return Zero(d[0] | d[1] | d[2] | d[3]); }
};

bool SameRow(const quint32* a, const quint32* b, int width) {
    if (width != 16)
        return std::memcmp(a, b, static_cast<std::size_t>(width) * 4) == 0;
    return RowDifference(a, b).None();
}

// The pixels of a tile that differ from those saved before, as the smallest rectangle that
// holds them; empty when none does. Most tiles drawn again come out unchanged, so the rows
// are only compared until the first difference.
QRect Difference(const quint32* before, int stride, const Pixels& image, const QRect& t) {
    int y = t.top();
    while (y <= t.bottom() && SameRow(before, image.Row(y, t.left()), t.width())) {
        ++y;
        before += stride;
    }
    if (y > t.bottom())
        return {};
    const int top = y;
    int bottom = y;
    quint32 columns[16] = {};
    if (t.width() == 16) {
        Pixels4 lanes[4] = {};
        for (; y <= t.bottom(); ++y, before += stride) {
            const RowDifference row(before, image.Row(y, t.left()));
            for (int k = 0; k < 4; ++k)
                lanes[k] |= row.d[k];
            if (!row.None())
                bottom = y;
        }
        std::memcpy(columns, lanes, sizeof columns);
    } else {
        for (; y <= t.bottom(); ++y, before += stride) {
            const quint32* line = image.Row(y, t.left());
            quint32 row = 0;
            for (int x = 0; x < t.width(); ++x) {
                columns[x] |= before[x] ^ line[x];
                row |= before[x] ^ line[x];
            }
            if (row)
                bottom = y;
        }
    }
    int left = 0, right = t.width() - 1;
    while (!columns[left])
        ++left;
    while (!columns[right])
        --right;
    return QRect(QPoint(t.left() + left, top), QPoint(t.left() + right, bottom));
}

// The rectangle that holds both.
QRect Both(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

} // namespace

void ChangedTiles::Touch(const QImage& image, const QRect& rect) {
    const QRect r = rect & QRect(QPoint(0, 0), size_);
    if (r.isEmpty())
        return;
    for (int ty = r.top() / Size; ty <= r.bottom() / Size; ++ty)
        for (int tx = r.left() / Size; tx <= r.right() / Size; ++tx)
            TouchTile(image, ty * columns_ + tx);
}

void ChangedTiles::TouchTile(const QImage& image, int tile) {
    char& drawn = drawn_[static_cast<std::size_t>(tile)];
    if (!drawn) {
        drawn = 1;
        drawnList_.push_back(tile);
    }
    if (!all_ && slot_[static_cast<std::size_t>(tile)] < 0)
        Remember(image, tile);
}

void ChangedTiles::MarkDrawn(const QRect& rect) {
    for (int ty = rect.top() / Size; ty <= rect.bottom() / Size; ++ty)
        for (int tx = rect.left() / Size; tx <= rect.right() / Size; ++tx) {
            const int tile = ty * columns_ + tx;
            char& drawn = drawn_[static_cast<std::size_t>(tile)];
            if (!drawn) {
                drawn = 1;
                drawnList_.push_back(tile);
            }
        }
}

void ChangedTiles::Remember(const QImage& image, int tile) {
    slot_[static_cast<std::size_t>(tile)] = static_cast<int>(touched_.size());
    touched_.push_back(tile);
    if (used_ + Size * Size > saved_.size())
        saved_.resize(std::max<std::size_t>(2 * saved_.size(), 64 * Size * Size));
    CopyRows(saved_.data() + used_, Size, Pixels(image), TileRect(tile));
    used_ += Size * Size;
}

void ChangedTiles::TouchAll() {
    all_ = true;
    for (int tile : drawnList_)
        drawn_[static_cast<std::size_t>(tile)] = 0;
    drawnList_.clear();
}

std::vector<QRect> ChangedTiles::TakeDrawn(const QImage& image) {
    std::vector<QRect> tiles;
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

const std::vector<QRect>& ChangedTiles::TakeChanged(const QImage& image) {
    std::vector<QRect>& rects = changed_;
    rects.clear();
    if (all_) {
        rects.emplace_back(QPoint(0, 0), size_);
    } else {
        const Pixels pixels(image);
        for (int tile : touched_) {
            const quint32* before =
                saved_.data() +
                static_cast<std::size_t>(slot_[static_cast<std::size_t>(tile)]) * Size * Size;
            const QRect changed = Difference(before, Size, pixels, TileRect(tile));
            if (changed.isEmpty())
                continue;
            // Neighbouring changes go as one rectangle when that adds only a few pixels to
            // send: each rectangle costs the screen far more than a pixel does.
            bool merged = false;
            for (QRect& r : rects) {
                const QRect both = Both(r, changed);
                if (both.width() * both.height() <=
                    r.width() * r.height() + changed.width() * changed.height() + MergeWaste) {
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

} // namespace plat

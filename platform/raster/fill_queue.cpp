// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/fill_queue.h"

#include <algorithm>

namespace plat::raster {

namespace {

// What is known of pairs of shapes is kept for some thousand of them; a face meets a few
// new pairs a second.
constexpr std::size_t MaxPairs = 4096;

// Casting through 32 bits keeps a negative coordinate from spreading its sign into the other half,
// so distinct points get distinct keys: (-1, 2) becomes 0xFFFFFFFF00000002.
std::uint64_t PointKey(Point p) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
           static_cast<std::uint32_t>(p.y);
}

// The spans of fill f less the pixels that the fills `later` set, relative to f's point.
std::vector<Span> Uncovered(const FillQueue::Fill& f,
                            const std::vector<const FillQueue::Fill*>& later) {
    // Sweeps each span of f from left to right against what the later fills set on its row. The
    // binary search relies on every shape's spans being in order of y. Pieces are worked out in
    // image coordinates and stored relative to f's origin again.
    std::vector<Span> left;
    std::vector<std::pair<int, int>> over; // what the later fills set on a row, [from, end)
    for (const Span& s : f.shape->spans) {
        const int y = f.origin.y + s.y;
        over.clear();
        for (const FillQueue::Fill* g : later) {
            const std::vector<Span>& spans = g->shape->spans;
            const int row = y - g->origin.y;
            auto it = std::lower_bound(spans.begin(), spans.end(), row,
                                       [](const Span& a, int r) { return a.y < r; });
            for (; it != spans.end() && it->y == row; ++it)
                over.emplace_back(g->origin.x + it->x0, g->origin.x + it->x1);
        }
        // The ranges come from several fills and may overlap; the sweep needs them by start. A
        // span [0, 10) under [2, 5) and [4, 7) leaves [0, 2) and [7, 10).
        std::sort(over.begin(), over.end());
        int from = f.origin.x + s.x0;
        const int end = f.origin.x + s.x1;
        for (const auto& [a, b] : over) {
            if (from >= end)
                break;
            if (a > from)
                left.push_back({s.y, from - f.origin.x, std::min(a, end) - f.origin.x});
            // The maximum keeps a range nested in an earlier one from moving the sweep back over
            // pixels already set.
            from = std::max(from, b);
        }
        if (from < end)
            left.push_back({s.y, from - f.origin.x, end - f.origin.x});
    }
    return left;
}

} // namespace

void FillQueue::Add(const Shape& shape, Point origin, std::uint32_t pixel, std::uint32_t blank) {
    const int index = static_cast<int>(fills_.size());
    fills_.push_back({&shape, origin, shape.bounds.Translated(origin), pixel, blank, false});
    placed_.push_back({&shape, fills_.back().box});
    // The fills drawn before at the same point: those this one covers are left out.
    const std::uint64_t key = PointKey(origin);
    // The top eight bits of the product give 0 to 255, one for each of the 256 slots. A slot of an
    // older batch counts as free, and the probing ends only because a batch has fewer points than
    // there are slots.
    std::size_t s = (key * 0x9E3779B97F4A7C15ull) >> 56 & (Slots - 1);
    while (byPoint_[s].batch == batch_ && byPoint_[s].point != key)
        s = (s + 1) & (Slots - 1);
    Slot& slot = byPoint_[s];
    const bool seen = slot.batch == batch_;
    earlierAtPoint_.push_back(seen ? slot.fill : -1);
    slot = {key, index, batch_};
    // Follows the chain of fills at this very point, newest first; Covers compares shapes without
    // their origins, so it holds only for such fills.
    for (int e = earlierAtPoint_[static_cast<std::size_t>(index)]; e >= 0;
         e = earlierAtPoint_[static_cast<std::size_t>(e)]) {
        Fill& earlier = fills_[static_cast<std::size_t>(e)];
        if (!earlier.covered && earlier.box.Intersects(fills_.back().box) &&
            Covers(shape, *earlier.shape)) {
            earlier.covered = true;
            // The empty box takes the covered fill out of the tests in Overlapped and FindVisible,
            // and is also part of what the next batch is compared with.
            placed_[static_cast<std::size_t>(e)].box = Rect();
        }
    }
}

bool FillQueue::CompareToPrevious() {
    comparedToPrevious_ = true;
    // Only shapes and boxes count, not colours: a batch that differs just in colour keeps its
    // overlaps and visible shapes.
    renewed_ = placed_ != previous_;
    if (renewed_) {
        overlapped_.assign(placed_.size(), -1);
        visibleKnown_.assign(placed_.size(), 0);
        visible_.resize(placed_.size());
    }
    return renewed_;
}

bool FillQueue::Overlapped(std::size_t i) {
    // Called for its effect: the first call in a batch sizes overlapped_ and resets it if the
    // batch differs.
    Renewed();
    signed char& known = overlapped_[i];
    if (known < 0) {
        const Rect& box = placed_[i].box;
        known = 0;
        for (std::size_t j = 0; j < placed_.size() && !known; ++j)
            known = j != i && placed_[j].box.Intersects(box);
    }
    return known != 0;
}

void FillQueue::FindVisible(std::size_t i) {
    visibleKnown_[i] = 1;
    // A shape left from an earlier batch must go, since null tells Visible that the fill's own
    // shape shows whole.
    visible_[i].reset();
    const Fill& f = fills_[i];
    std::vector<const Fill*> later;
    for (std::size_t j = i + 1; j < fills_.size(); ++j)
        if (placed_[j].box.Intersects(f.box))
            later.push_back(&fills_[j]);
    if (!later.empty())
        visible_[i] = std::make_unique<Shape>(MakeShape(Uncovered(f, later)));
}

void FillQueue::Clear() {
    fills_.clear();
    previous_.swap(placed_);
    placed_.clear();
    comparedToPrevious_ = false;
    earlierAtPoint_.clear();
    // Frees every slot of byPoint_ at once without writing to the table.
    ++batch_;
}

bool FillQueue::Covers(const Shape& later, const Shape& earlier) {
    if (&later == &earlier)
        return true;
    const auto key = std::make_pair(&later, &earlier);
    if (auto it = covers_.find(key); it != covers_.end())
        return it->second;
    std::vector<Span> rows = later.spans;
    std::sort(rows.begin(), rows.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    // Each earlier span must lie within a single later span: [3, 8) over [0, 5) and [5, 10) gives
    // false, which merely leaves the earlier fill to be drawn.
    const bool covers = std::all_of(earlier.spans.begin(), earlier.spans.end(), [&](const Span& e) {
        // The last span of the later shape on e's row that starts at or before e.
        auto it = std::upper_bound(rows.begin(), rows.end(), e, [](const Span& a, const Span& b) {
            return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
        });
        if (it == rows.begin())
            return false;
        --it;
        return it->y == e.y && it->x0 <= e.x0 && e.x1 <= it->x1;
    });
    if (covers_.size() >= MaxPairs)
        covers_.clear();
    covers_.emplace(key, covers);
    return covers;
}

} // namespace plat::raster

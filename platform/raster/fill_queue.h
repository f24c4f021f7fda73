// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/stroke_cache.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace plat::raster {

// The fills of one colour that a handler draws, held until the surface's pixels are next
// needed. Every fill sets its pixels whatever they held, so a fill that a later one of
// the same batch covers whole leaves no trace and is left out: a face that draws its
// second hand and, further on, erases it with a wider pen then touches none of its pixels.
class FillQueue {
  public:
    struct Fill {
        const Shape* shape;
        Point origin;
        Rect box; // the shape's bounds, placed
        std::uint32_t pixel;
        std::uint32_t blank; // what an unwritten pixel would match: 0 when pixel is the back colour
        bool covered;        // by a later fill
    };

    // Enough for a face's tick; a handler that draws more is applied in batches.
    static constexpr std::size_t MaxFills = 128;

    void Add(const Shape& shape, Point origin, std::uint32_t pixel, std::uint32_t blank);
    bool Empty() const { return fills_.empty(); }
    bool Full() const { return fills_.size() >= MaxFills; }
    const std::vector<Fill>& Fills() const { return fills_; }
    // Before the batch is drawn: whether it differs from the batch before in its shapes or
    // their places, so that what was known of the shapes drawn before no longer holds.
    bool Renewed() { return comparedToPrevious_ ? renewed_ : CompareToPrevious(); }
    // Whether another fill of the batch, not covered, reaches into the box of fill `i`.
    bool Overlapped(std::size_t i);
    // The pixels of fill `i` that no later fill of the batch sets again, which alone show
    // once the batch is drawn: the fill's own shape where no later one reaches into it.
    // A face that erases its second hand last leaves the other hands' pixels under it to
    // the eraser, instead of drawing them back at every tick for the eraser to wipe.
    const Shape& Visible(std::size_t i) {
        Renewed();
        if (!visibleKnown_[i])
            FindVisible(i);
        return visible_[i] ? *visible_[i] : *fills_[i].shape;
    }
    // Once the fills are drawn.
    void Clear();
    // The shapes' storage is about to be used again: what is known of them is forgotten.
    void ForgetShapes() {
        covers_.clear();
        previous_.clear();
    }

  private:
    bool CompareToPrevious();
    void FindVisible(std::size_t i);
    // Whether every pixel of `earlier` is one of `later`, drawn at the same point.
    bool Covers(const Shape& later, const Shape& earlier);

    std::vector<Fill> fills_;
    // The fills' shapes and boxes, a covered fill's box empty, and those of the batch
    // before. A face draws the same batch at tick after tick: what was found of them holds
    // while they stay.
    struct Placed {
        const Shape* shape;
        Rect box;
        friend bool operator==(const Placed&, const Placed&) = default;
    };
    std::vector<Placed> placed_, previous_;
    bool comparedToPrevious_ = false;
    bool renewed_ = false;
    // Per fill of the batch: whether it is overlapped (1, 0, or -1 if not known), and its
    // visible pixels when later fills reach into it (not known while `visibleKnown_` is 0).
    std::vector<signed char> overlapped_, visibleKnown_;
    std::vector<std::unique_ptr<Shape>> visible_;
    // Per drawing point, the last fill there: open addressing, emptied by a new batch.
    struct Slot {
        std::uint64_t point;
        int fill;
        unsigned batch;
    };
    static constexpr std::size_t Slots = 2 * MaxFills;
    std::array<Slot, Slots> byPoint_{};
    std::vector<int> earlierAtPoint_; // per fill, the fill before it at its point, or -1
    unsigned batch_ = 1;
    struct PairHash {
        std::size_t operator()(const std::pair<const Shape*, const Shape*>& p) const {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };
    std::unordered_map<std::pair<const Shape*, const Shape*>, bool, PairHash> covers_;
};

} // namespace plat::raster

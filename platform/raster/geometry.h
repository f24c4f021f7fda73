// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace plat::raster {

// A pixel's place: column x, row y.
struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
};

// A place between pixels, as a line's ends stand.
struct PointF {
    double x = 0, y = 0;
    friend constexpr PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0, height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// The pixels from column Left() to Right() and from row Top() to Bottom(), both ends
// included; empty when either end comes before the other. Two rectangles meet in the
// pixels both hold, and a rectangle that holds none is the empty one.
class Rect {
  public:
    constexpr Rect() = default;
    constexpr Rect(int x, int y, int width, int height)
        : left_(x), top_(y), right_(x + width - 1), bottom_(y + height - 1) {}
    constexpr Rect(Point topLeft, Point bottomRight)
        : left_(topLeft.x), top_(topLeft.y), right_(bottomRight.x), bottom_(bottomRight.y) {}
    constexpr Rect(Point topLeft, Size size)
        : Rect(topLeft.x, topLeft.y, size.width, size.height) {}

    constexpr int Left() const { return left_; }
    constexpr int Top() const { return top_; }
    constexpr int Right() const { return right_; }
    constexpr int Bottom() const { return bottom_; }
    constexpr int Width() const { return right_ - left_ + 1; }
    constexpr int Height() const { return bottom_ - top_ + 1; }
    constexpr Point TopLeft() const { return {left_, top_}; }
    constexpr bool Empty() const { return left_ > right_ || top_ > bottom_; }

    constexpr Rect Translated(Point by) const {
        return Rect(Point{left_ + by.x, top_ + by.y}, Point{right_ + by.x, bottom_ + by.y});
    }
    constexpr bool Intersects(const Rect& r) const {
        return !Empty() && !r.Empty() && left_ <= r.right_ && r.left_ <= right_ &&
               top_ <= r.bottom_ && r.top_ <= bottom_;
    }
    constexpr Rect operator&(const Rect& r) const {
        if (!Intersects(r))
            return Rect();
        return Rect(Point{std::max(left_, r.left_), std::max(top_, r.top_)},
                    Point{std::min(right_, r.right_), std::min(bottom_, r.bottom_)});
    }
    constexpr Rect& operator&=(const Rect& r) { return *this = *this & r; }
    // The smallest rectangle that holds both; the empty one adds nothing.
    constexpr Rect operator|(const Rect& r) const {
        if (Empty())
            return r;
        if (r.Empty())
            return *this;
        return Rect(Point{std::min(left_, r.left_), std::min(top_, r.top_)},
                    Point{std::max(right_, r.right_), std::max(bottom_, r.bottom_)});
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;

  private:
    int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
};

} // namespace plat::raster

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/changed_tiles.h"
#include "platform/raster/fill_queue.h"
#include "platform/raster/held_fills.h"
#include "platform/raster/stroke_cache.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace plat::raster {

// A drawing surface's pixels as the pixel pipeline keeps them. A pixel never written holds
// 0, which no drawn pixel holds (their alpha byte is 0xFF), and stands for the back colour,
// so that the owner may hand the memory of unwritten pixels back. Strokes, dots and rings
// are shapes of whole pixels in one colour, queued until the pixels are next needed; their
// shapes are kept here, for this surface alone. What really changed is found at the flush.
// Pixels are given with the back pixel `back` they are drawn on.
class Canvas {
  public:
    Canvas(const Pixels& pixels, StrokeCache::Rasterise stroke);
    // It points into its own shapes.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const Pixels& View() const { return pixels_; }

    // The shapes are looked up where they are drawn: a face draws dozens of them at every
    // tick, and they are made only the first time.

    // A stroke from a to b, `width` pixels wide (1 or less: a one-pixel line).
    void Stroke(Point a, Point b, int width, std::uint32_t pixel, std::uint32_t back) {
        // Each shape's pixels come from the rasteriser once, and drawing it is then a few
        // row fills that touch only the tiles along it.
        if (strokes_.Full())
            ForgetShapes();
        Queue(strokes_.Spans(b - a, width), a, pixel, back);
    }
    // A filled dot exactly `width` pixels across, centred on c.
    void Dot(Point c, int width, std::uint32_t pixel, std::uint32_t back) {
        // A face draws its dots in a pen or two: the last width's shape is at hand.
        if (width != lastDotWidth_) {
            const auto it = dots_.find(width);
            lastDot_ = it != dots_.end() ? &it->second : &NewDot(width);
            lastDotWidth_ = width;
        }
        Queue(*lastDot_, Point{c.x - width / 2, c.y - width / 2}, pixel, back);
    }
    // A ring of the radius around c, `width` pixels wide (more than 1).
    void Ring(Point c, int radius, int width, std::uint32_t pixel, std::uint32_t back) {
        // Kept per centre: the ring's pixels are worked out from where its centre lies.
        const std::array<int, 4> key{c.x, c.y, radius, width};
        const auto it = rings_.find(key);
        Queue(it != rings_.end() ? it->second : NewRing(key), c, pixel, back);
    }
    // Draws the queued fills.
    void ApplyFills() {
        if (!fills_.Empty())
            DrawFills();
    }

    // Before drawing otherwise inside `rect` (clipped to the pixels): the queued fills are
    // drawn, and the back colour goes into its unwritten pixels, for a painter that blends
    // with what lies under it.
    void Touching(const Rect& rect, std::uint32_t back);
    // Every pixel was given back (holds 0, the back colour), and is to be sent.
    void Blanked();
    // Wipes what was drawn since the pixels were last blanked: pixels that do not show the
    // back colour become unwritten.
    void ClearDrawn(std::uint32_t back);
    // Takes `to`, an unwritten view of another size, each of its pixels taken from the
    // pixel under it here `step` of a pixel apart; all of it is to be sent.
    void Rescale(const Pixels& to, double step);

    // Shows the pixels inside `rect` (of `window`) on the window, whose pixel (0, 0) lies at
    // `offset` here: unwritten pixels in the back colour.
    void Show(const Pixels& window, const Rect& rect, Point offset, std::uint32_t back) const;

    bool Unchanged() const { return changed_.Empty() && reported_.empty(); }
    // What changed since the last flush, from the top down, and forgets it; holds until the
    // next call.
    const std::vector<Rect>& TakeChanged();

  private:
    void Queue(const Shape& shape, Point origin, std::uint32_t pixel, std::uint32_t back) {
        if (fills_.Full())
            ApplyFills();
        fills_.Add(shape, origin, pixel, pixel == back ? 0u : pixel);
    }
    const Shape& NewDot(int width);
    const Shape& NewRing(const std::array<int, 4>& key);
    void DrawFills();
    // Lets the shape caches start afresh; the queued fills are drawn first.
    void ForgetShapes();

    Pixels pixels_;
    ChangedTiles changed_;
    StrokeCache strokes_;
    FillQueue fills_;
    HeldFills held_;
    // Changed rectangles found as the fills were drawn, for the next flush.
    std::vector<Rect> reported_;
    std::map<int, Shape> dots_;                 // per width
    int lastDotWidth_ = 0;                      // none: every dot is a pixel or more across
    const Shape* lastDot_ = nullptr;            // its shape
    std::map<std::array<int, 4>, Shape> rings_; // per centre, radius and width
    std::vector<Rect> flushed_; // the rectangles of the last flush, kept for their capacity
};

// A pixel of the surface as the screen shows it. Without a branch, so that the compiler
// shows several pixels at once.
inline std::uint32_t Shown(std::uint32_t p, std::uint32_t back) {
    return p | (back & (0u - static_cast<std::uint32_t>(p == 0)));
}
// A row of surface pixels as the screen shows them, into other memory: the rows never
// overlap, so the copy needs no check for it, which costs as much as the copy of the few
// pixels a tick shows on a row.
inline void ShowRow(std::uint32_t* __restrict to, const std::uint32_t* __restrict from, int n,
                    std::uint32_t back) {
    for (int x = 0; x < n; ++x)
        to[x] = Shown(from[x], back);
}
// A row in one colour, in blocks of 32 pixels: the compiler stores a block in a few wide
// stores, where a plain loop costs a store of four pixels and its loop's count and jump,
// which a first frame pays for every pixel of the screen.
inline void FillRow(std::uint32_t* to, int n, std::uint32_t pixel) {
    int x = 0;
    for (; x + 32 <= n; x += 32)
        for (int k = 0; k < 32; ++k)
            to[x + k] = pixel;
    for (; x < n; ++x)
        to[x] = pixel;
}
// The back colour into the unwritten pixels of a row of the surface.
inline void ShowInPlace(std::uint32_t* row, int n, std::uint32_t back) {
    for (int x = 0; x < n; ++x)
        row[x] = Shown(row[x], back);
}

} // namespace plat::raster

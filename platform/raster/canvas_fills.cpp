// SPDX-License-Identifier: GPL-3.0-or-later
// The strokes, dots and rings of a canvas: shapes of whole pixels filled in one colour,
// held in a queue until the pixels are next needed.
#include "platform/raster/canvas.h"
#include "platform/raster/ring_spans.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::raster {

namespace {

// Past this many dot or ring shapes the caches start afresh.
constexpr std::size_t MaxRoundShapes = 64;

} // namespace

const Shape& Canvas::NewDot(int w) {
    if (dots_.size() >= MaxRoundShapes)
        ForgetShapes();
    // The pixels whose centres lie in the disc. The rows go straight into the pixels: a
    // clock face draws dozens of dots at every tick, and a painter call per row costs many
    // times the row itself.
    std::vector<Span> spans;
    const double radius = w / 2.0;
    for (int j = 0; j < w; ++j) {
        const double dy = j + 0.5 - radius;
        const double half = std::sqrt(std::max<double>(0, radius * radius - dy * dy));
        const int inset = static_cast<int>(std::ceil(radius - half - 0.5));
        if (w - inset > inset)
            spans.push_back({j, inset, w - inset});
    }
    return dots_.emplace(w, MakeShape(std::move(spans))).first->second;
}

const Shape& Canvas::NewRing(const std::array<int, 4>& key) {
    if (rings_.size() >= MaxRoundShapes)
        ForgetShapes();
    const Point c{key[0], key[1]};
    std::vector<Span> spans;
    RingSpans(c, key[2], key[3], [&](int y, int first, int end) {
        spans.push_back({y - c.y, first - c.x, end - c.x});
    });
    return rings_.emplace(key, MakeShape(std::move(spans))).first->second;
}

void Canvas::ForgetShapes() {
    ApplyFills();
    fills_.ForgetShapes();
    held_.ForgetAll();
    dots_.clear();
    lastDotWidth_ = 0;
    rings_.clear();
}

void Canvas::DrawFills() {
    // The visible parts of a new batch's fills are shapes of their own, made anew: what was
    // seen of the shapes drawn before no longer holds.
    if (fills_.Renewed())
        held_.ForgetAll();
    const std::vector<FillQueue::Fill>& fills = fills_.Fills();
    // The view's bits and stride as they are: the view itself goes to the tiles, and the
    // rows are found without reading it again.
    std::uint32_t* const bits = pixels_.bits;
    const std::ptrdiff_t stride = pixels_.stride;
    const int width = pixels_.size.width, height = pixels_.size.height;
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const FillQueue::Fill& f = fills[i];
        if (f.covered)
            continue;
        const std::uint32_t pixel = f.pixel, blank = f.blank;
        const int ox = f.origin.x, oy = f.origin.y;
        // A shape inside the image needs no clipping, row by row.
        const bool clipped = f.box.Left() < 0 || f.box.Top() < 0 || f.box.Right() >= width ||
                             f.box.Bottom() >= height;
        // The part of a span inside the image, as a row of pixels; false when none is.
        const auto place = [&](const Span& s, std::uint32_t*& line, int& first, int& end) {
            const int y = oy + s.y;
            first = ox + s.x0;
            end = ox + s.x1;
            if (clipped) {
                first = std::max(first, 0);
                end = std::min(end, width);
                if (y < 0 || y >= height || end <= first)
                    return false;
            }
            line = bits + y * stride;
            return true;
        };
        // A row that already holds the colour is left alone, so its tiles need no comparing.
        // Most fills are not in the back colour, and only one value matches: pixels are then
        // compared two at a time.
        const std::uint64_t two = static_cast<std::uint64_t>(pixel) << 32 | pixel;
        const auto holds = [&](const std::uint32_t* line, int first, int end) {
            if (blank != pixel)
                return std::all_of(line + first, line + end,
                                   [&](std::uint32_t p) { return p == pixel || p == blank; });
            int x = first;
            for (; x + 2 <= end; x += 2) {
                std::uint64_t pair;
                std::memcpy(&pair, line + x, sizeof pair);
                if (pair != two)
                    return false;
            }
            return x == end || line[x] == pixel;
        };
        // Where no other fill of the batch reaches, what this one changes is what the screen
        // is to get: its rows go to the screen as they are, without saving and comparing
        // their tiles.
        int alone = -1; // not known until a row changes
        int top = height, bottom = -1, left = width, right = -1;
        const Shape& shape = fills_.Visible(i);
        FillQueue::Fill drawn = f;
        drawn.shape = &shape;
        held_.Look(i, drawn);
        const std::vector<Shape::Band>& bands = shape.bands;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            Rect bandBox = bands[b].bounds.Translated(f.origin);
            if (clipped) {
                bandBox &= Rect(0, 0, width, height);
                if (bandBox.Empty())
                    continue;
            }
            if (held_.Holds(b, bandBox))
                continue;
            bool changed = false;
            std::uint32_t* line = nullptr;
            int first = 0, end = 0;
            for (std::size_t k = bands[b].first; k < bands[b].end; ++k) {
                const Span& s = shape.spans[k];
                if (!place(s, line, first, end) || holds(line, first, end))
                    continue;
                if (!changed) {
                    changed = true;
                    held_.Writing();
                    if (alone < 0)
                        alone = !fills_.Overlapped(i);
                }
                const int y = oy + s.y;
                if (alone) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, first);
                    right = std::max(right, end - 1);
                } else {
                    changed_.TouchRow(pixels_, y, first, end);
                }
                held_.WrittenRow(y, first, end);
                std::fill(line + first, line + end, pixel);
            }
            if (!changed)
                held_.SeenToHold(b);
        }
        if (bottom >= 0) {
            const Rect changedRect(Point{left, top}, Point{right, bottom});
            changed_.MarkDrawn(changedRect);
            reported_.push_back(changedRect);
        }
    }
    fills_.Clear();
}

} // namespace plat::raster

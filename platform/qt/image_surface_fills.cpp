// SPDX-License-Identifier: GPL-3.0-or-later
// The strokes, dots and rings of an image surface: shapes of whole pixels filled in one
// colour, held in a queue until the surface's pixels are next needed.
#include "platform/forms/ring_spans.h"
#include "platform/forms/units.h"
#include "platform/qt/image_surface_impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

namespace {

// Past this many dot or ring shapes the caches start afresh.
constexpr std::size_t MaxRoundShapes = 64;

} // namespace

void ImageSurface::Impl::StrokeLine(float x1, float y1, float x2, float y2, Colour colour) {
    const QPoint a = ToDevice(x1, y1);
    const QPoint b = ToDevice(x2, y2);
    const int width = RoundHalfAway(drawWidth_ * dpr_);
    // The faces draw the same strokes at every tick: each shape's pixels come from Qt's
    // rasteriser once, and drawing it is then a few row fills that touch only the tiles
    // along it.
    if (strokes_.Full())
        ForgetShapes();
    Queue(strokes_.Spans(b - a, width), a, colour);
}

void ImageSurface::Impl::DrawPoint(float x, float y, Colour colour) {
    const QPoint c = ToDevice(x, y);
    const int w = std::max(1, RoundHalfAway(drawWidth_ * dpr_));
    // A filled dot exactly w pixels across: the pixels whose centres lie in the disc. The
    // rows go straight into the image: a clock face draws dozens of dots at every tick, and
    // a painter call per row costs many times the row itself.
    auto it = dots_.find(w);
    if (it == dots_.end()) {
        if (dots_.size() >= MaxRoundShapes)
            ForgetShapes();
        std::vector<Span> spans;
        const qreal radius = w / 2.0;
        for (int j = 0; j < w; ++j) {
            const qreal dy = j + 0.5 - radius;
            const qreal half = std::sqrt(std::max<qreal>(0, radius * radius - dy * dy));
            const int inset = static_cast<int>(std::ceil(radius - half - 0.5));
            if (w - inset > inset)
                spans.push_back({j, inset, w - inset});
        }
        it = dots_.emplace(w, MakeShape(std::move(spans))).first;
    }
    Queue(it->second, QPoint(c.x() - w / 2, c.y() - w / 2), colour);
}

const Shape& ImageSurface::Impl::RingShape(QPoint c, int radius, int width) {
    // Kept per centre: the ring's pixels are worked out from where its centre lies.
    const std::array<int, 4> key{c.x(), c.y(), radius, width};
    auto it = rings_.find(key);
    if (it != rings_.end())
        return it->second;
    if (rings_.size() >= MaxRoundShapes)
        ForgetShapes();
    std::vector<Span> spans;
    RingSpans(c, radius, width, [&](int y, int first, int end) {
        spans.push_back({y - c.y(), first - c.x(), end - c.x()});
    });
    return rings_.emplace(key, MakeShape(std::move(spans))).first->second;
}

void ImageSurface::Impl::ForgetShapes() {
    ApplyFills();
    fills_.ForgetShapes();
    held_.ForgetAll();
    dots_.clear();
    rings_.clear();
}

void ImageSurface::Impl::Queue(const Shape& shape, QPoint origin, Colour colour) {
    if (fills_.Full())
        ApplyFills();
    const quint32 pixel = qRgb(colour.r, colour.g, colour.b);
    fills_.Add(shape, origin, pixel, pixel == BackPixel() ? 0u : pixel);
    Drawn();
}

void ImageSurface::Impl::ApplyFills() {
    if (fills_.Empty())
        return;
    const std::vector<FillQueue::Fill>& fills = fills_.Fills();
    uchar* const bits = bits_;
    const qsizetype stride = stride_;
    const int width = image_.width(), height = image_.height();
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const FillQueue::Fill& f = fills[i];
        if (f.covered)
            continue;
        const quint32 pixel = f.pixel, blank = f.blank;
        const int ox = f.origin.x(), oy = f.origin.y();
        // A shape inside the image needs no clipping, row by row.
        const bool clipped = f.box.left() < 0 || f.box.top() < 0 || f.box.right() >= width ||
                             f.box.bottom() >= height;
        // The part of a span inside the image, as a row of pixels; false when none is.
        const auto place = [&](const Span& s, quint32*& line, int& first, int& end) {
            const int y = oy + s.y;
            first = ox + s.x0;
            end = ox + s.x1;
            if (clipped) {
                first = std::max(first, 0);
                end = std::min(end, width);
                if (y < 0 || y >= height || end <= first)
                    return false;
            }
            line = reinterpret_cast<quint32*>(bits + y * stride);
            return true;
        };
        // A row that already holds the colour is left alone, so its tiles need no comparing.
        // Most fills are not in the back colour, and only one value matches: pixels are then
        // compared two at a time.
        const quint64 two = static_cast<quint64>(pixel) << 32 | pixel;
        const auto holds = [&](const quint32* line, int first, int end) {
            if (blank != pixel)
                return std::all_of(line + first, line + end,
                                   [&](quint32 p) { return p == pixel || p == blank; });
            int x = first;
            for (; x + 2 <= end; x += 2) {
                quint64 pair;
                std::memcpy(&pair, line + x, sizeof pair);
                if (pair != two)
                    return false;
            }
            return x == end || line[x] == pixel;
        };
        // Where no other fill of the batch reaches, what this one changes is what the screen
        // is to get: its rows go to the screen as they are, without saving and comparing
        // their tiles.
        const QRect& box = f.box;
        const auto aloneInBatch = [&] {
            return std::none_of(fills.begin(), fills.end(), [&](const FillQueue::Fill& g) {
                return !g.covered && &g != &f && g.box.left() <= box.right() &&
                       box.left() <= g.box.right() && g.box.top() <= box.bottom() &&
                       box.top() <= g.box.bottom();
            });
        };
        int alone = -1; // not known until a row changes
        int top = height, bottom = -1, left = width, right = -1;
        held_.Look(i, f);
        const std::vector<Shape::Band>& bands = f.shape->bands;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            QRect bandBox = bands[b].bounds.translated(f.origin);
            if (clipped) {
                bandBox &= QRect(0, 0, width, height);
                if (bandBox.isEmpty())
                    continue;
            }
            if (held_.Holds(b, bandBox))
                continue;
            bool changed = false;
            quint32* line = nullptr;
            int first = 0, end = 0;
            for (std::size_t k = bands[b].first; k < bands[b].end; ++k) {
                const Span& s = f.shape->spans[k];
                if (!place(s, line, first, end) || holds(line, first, end))
                    continue;
                if (!changed) {
                    changed = true;
                    held_.Writing();
                    if (alone < 0)
                        alone = aloneInBatch();
                }
                const int y = oy + s.y;
                if (alone) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, first);
                    right = std::max(right, end - 1);
                } else {
                    changed_.TouchRow(image_, y, first, end);
                }
                held_.WrittenRow(y, first, end);
                std::fill(line + first, line + end, pixel);
            }
            if (!changed)
                held_.SeenToHold(b);
        }
        if (bottom >= 0) {
            const QRect drawn(QPoint(left, top), QPoint(right, bottom));
            changed_.MarkDrawn(drawn);
            reported_.push_back(drawn);
        }
    }
    fills_.Clear();
}

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/stroke_cache.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace plat {

namespace {

// Turns a stroke into runs of pixels relative to its starting point, so one kept shape serves the
// same stroke anywhere. Spans looks the stroke up by its delta and width; on a miss Rasterise
// draws it on a scratch image and reads back the runs, and MakeShape groups them into bands with
// bounding rectangles.
std::vector<Span> Rasterise(QPoint delta, int width) {
    const int margin = width + 2;
    // Negative deltas push the start inwards so that both ends fit: delta (-5, 3) at width 3 has
    // margin 5, start (10, 5) and end (5, 8) on a 16 by 14 image.
    const QPoint start(margin + std::max(0, -delta.x()), margin + std::max(0, -delta.y()));
    QImage scratch(std::abs(delta.x()) + 2 * margin + 1, std::abs(delta.y()) + 2 * margin + 1,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Qt::black);
        // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
        pen.setWidth(width <= 1 ? 0 : width);
        pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
        p.setPen(pen);
        if (delta.isNull())
            p.drawPoint(start);
        else
            p.drawLine(start, start + delta);
    }
    std::vector<Span> spans;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < scratch.width() && qAlpha(row[x]) != 0)
                ++x;
            spans.push_back({y - start.y(), from - start.x(), x - start.x()});
        }
    }
    return spans;
}

// The rectangle around spans [first, end).
QRect Around(const std::vector<Span>& spans, std::size_t first, std::size_t end) {
    // The range must hold at least one span, since the first one seeds the bounds.
    int left = spans[first].x0, right = spans[first].x1;
    int top = spans[first].y, bottom = top;
    for (std::size_t i = first; i < end; ++i) {
        left = std::min(left, spans[i].x0);
        right = std::max(right, spans[i].x1);
        top = std::min(top, spans[i].y);
        bottom = std::max(bottom, spans[i].y);
    }
    // x1 is excluded from a span, but QRect's corner is included, hence right - 1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom));
}

} // namespace

Shape MakeShape(std::vector<Span> spans) {
    Shape shape;
    if (!spans.empty()) {
        shape.bounds = Around(spans, 0, spans.size());
        for (std::size_t first = 0; first < spans.size();) {
            const int bandTop = spans[first].y;
            std::size_t end = first;
            // Relies on spans sorted by row. A band starts at a row that has a span, so gaps make
            // no empty bands and a row is never split between two.
            while (end < spans.size() && spans[end].y < bandTop + Shape::BandRows)
                ++end;
            shape.bands.push_back({first, end, Around(spans, first, end)});
            first = end;
        }
    }
    shape.spans = std::move(spans);
    return shape;
}

std::uint64_t StrokeCache::Key(QPoint delta, int width) {
    // Packs 24 bits of x, 24 of y and 16 of width; masking keeps a negative delta out of its
    // neighbours' bits. Delta (-1, 2) at width 3 gives 0xFFFFFF0000020003.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.x()) & 0xFFFFFFu) << 40) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.y()) & 0xFFFFFFu) << 16) |
           static_cast<std::uint64_t>(width & 0xFFFF);
}

const Shape& StrokeCache::Spans(QPoint delta, int width) {
    const std::uint64_t key = Key(delta, width);
    auto it = spans_.find(key);
    if (it != spans_.end())
        return it->second;
    // Clearing ends the life of every shape handed out before, so a caller must not hold a
    // returned reference across another call.
    if (Full())
        spans_.clear();
    return spans_.emplace(key, MakeShape(Rasterise(delta, width))).first->second;
}

} // namespace plat

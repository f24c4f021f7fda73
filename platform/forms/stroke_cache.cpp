// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/stroke_cache.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>

namespace plat {

namespace {

// Enough shapes for every stroke of a face, its hands' positions over an hour included;
// past that the cache starts afresh rather than growing without bound.
constexpr std::size_t MaxShapes = 8192;

std::vector<Span> Rasterise(QPoint delta, int width) {
    const int margin = width + 2;
    const QPoint start(margin + std::max(0, -delta.x()), margin + std::max(0, -delta.y()));
    QImage scratch(std::abs(delta.x()) + 2 * margin + 1, std::abs(delta.y()) + 2 * margin + 1,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Qt::black);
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

} // namespace

std::uint64_t StrokeCache::Key(QPoint delta, int width) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.x()) & 0xFFFFFFu) << 40) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.y()) & 0xFFFFFFu) << 16) |
           static_cast<std::uint64_t>(width & 0xFFFF);
}

const std::vector<Span>& StrokeCache::Spans(QPoint delta, int width) {
    const std::uint64_t key = Key(delta, width);
    auto it = spans_.find(key);
    if (it != spans_.end())
        return it->second;
    if (spans_.size() >= MaxShapes)
        spans_.clear();
    return spans_.emplace(key, Rasterise(delta, width)).first->second;
}

} // namespace plat

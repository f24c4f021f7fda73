// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/stroke_cache.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace plat {

namespace {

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

QRect Bounds(const std::vector<Span>& spans) {
    if (spans.empty())
        return {};
    int left = spans.front().x0, right = spans.front().x1;
    int top = spans.front().y, bottom = top;
    for (const Span& s : spans) {
        left = std::min(left, s.x0);
        right = std::max(right, s.x1);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom));
}

std::uint64_t StrokeCache::Key(QPoint delta, int width) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.x()) & 0xFFFFFFu) << 40) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(delta.y()) & 0xFFFFFFu) << 16) |
           static_cast<std::uint64_t>(width & 0xFFFF);
}

const Shape& StrokeCache::Spans(QPoint delta, int width) {
    const std::uint64_t key = Key(delta, width);
    auto it = spans_.find(key);
    if (it != spans_.end())
        return it->second;
    if (Full())
        spans_.clear();
    std::vector<Span> spans = Rasterise(delta, width);
    const QRect bounds = Bounds(spans);
    return spans_.emplace(key, Shape{std::move(spans), bounds}).first->second;
}

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/line_pixels.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Every place a second hand stands in a minute, and one more.
constexpr std::size_t Capacity = 61;

std::shared_ptr<const LinePixels> Rasterise(QPointF from, QPointF to, int width) {
    // Drawn on an image that holds the whole pen, placed at a whole pixel, so that the
    // rasteriser sets the pixels it sets on the window.
    const int reach = width + 2;
    const QPoint origin(static_cast<int>(std::floor(std::min(from.x(), to.x()))) - reach,
                        static_cast<int>(std::floor(std::min(from.y(), to.y()))) - reach);
    const QPoint end(static_cast<int>(std::ceil(std::max(from.x(), to.x()))) + reach,
                     static_cast<int>(std::ceil(std::max(from.y(), to.y()))) + reach);
    QImage image(QSize(end.x() - origin.x() + 1, end.y() - origin.y() + 1),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        QPen pen(Qt::black, width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.translate(-origin);
        p.drawLine(from, to);
    }
    // Each row is read only near the line: within the pen's reach of the part of it
    // that passes the row.
    auto pixels = std::make_shared<LinePixels>();
    const int columns = image.width();
    const QPointF d = to - from;
    for (int y = 0; y < image.height(); ++y) {
        const double row = origin.y() + y + 0.5;
        double t0 = 0, t1 = 1;
        if (d.y() != 0) {
            const double ta = (row - reach - from.y()) / d.y(),
                         tb = (row + reach - from.y()) / d.y();
            t0 = std::max(0.0, std::min(ta, tb));
            t1 = std::min(1.0, std::max(ta, tb));
            if (t0 > t1)
                continue;
        }
        const double xa = from.x() + d.x() * t0, xb = from.x() + d.x() * t1;
        const int left =
            std::max(0, static_cast<int>(std::floor(std::min(xa, xb))) - reach - origin.x());
        const int right = std::min(columns, static_cast<int>(std::ceil(std::max(xa, xb))) + reach +
                                                1 - origin.x());
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = left; x < right;) {
            if (qAlpha(pixel[x]) == 0) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < right && qAlpha(pixel[x]) != 0)
                ++x;
            pixels->runs.push_back({origin.y() + y, origin.x() + first, origin.x() + x});
        }
    }
    return pixels;
}

} // namespace

void LinePixels::Fill(quint32* bits, qsizetype stride, QSize size, QPoint offset, const QRect& rect,
                      quint32 pixel) const {
    const QRect inside = rect & QRect(-offset, size);
    auto run = std::lower_bound(runs.begin(), runs.end(), inside.top(),
                                [](const Run& r, int y) { return r.y < y; });
    for (; run != runs.end() && run->y <= inside.bottom(); ++run) {
        const int first = std::max(run->first, inside.left());
        const int end = std::min(run->end, inside.right() + 1);
        if (first < end) {
            quint32* from = bits + (run->y + offset.y()) * stride + (first + offset.x());
            std::fill(from, from + (end - first), pixel);
        }
    }
}

std::shared_ptr<const LinePixels> LinePixelCache::Of(QPointF from, QPointF to, int width) {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        // Exactly the same ends: a hair's difference may set another pixel.
        return k.from.x() == from.x() && k.from.y() == from.y() && k.to.x() == to.x() &&
               k.to.y() == to.y() && k.width == width;
    });
    if (found != kept_.end())
        return found->pixels;
    if (kept_.size() == Capacity)
        kept_.erase(kept_.begin());
    kept_.push_back({from, to, width, Rasterise(from, to, width)});
    return kept_.back().pixels;
}

} // namespace plat

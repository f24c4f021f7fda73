// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/painted_over.h"

#include <QPaintEngine>
#include <QPainter>
#include <cstring>

namespace plat {

namespace {

// Spares a control's repainting when the window pixels under it are the same as at an earlier
// painting. Paint first tries Repeat, which compares the window with under_ and copies made_ back.
// On a mismatch it runs Before, the caller's painting and After, in that order, to record both
// sides afresh. The three arrays share one index worked out from box_, so a new box voids them
// all.
const quint32* Row(const QImage& image, int y) {
    return reinterpret_cast<const quint32*>(image.constScanLine(y));
}

} // namespace

QImage* WindowImage(QPainter& p, QPoint& offset) {
    QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    // A scaled or rotated painter would not map widget pixels one to one onto image pixels, so at
    // most a translation passes.
    if (!device || device->devType() != QInternal::Image ||
        p.deviceTransform().type() > QTransform::TxTranslate)
        return nullptr;
    auto* window = static_cast<QImage*>(device);
    if ((window->format() != QImage::Format_RGB32 &&
         window->format() != QImage::Format_ARGB32_Premultiplied) ||
        window->devicePixelRatio() != 1)
        return nullptr;
    offset = p.deviceTransform().map(QPoint(0, 0));
    return window;
}

void PaintedOver::Paint(QPainter& p, const QRect& widget, const QRegion& painted,
                        const std::function<void()>& paint) {
    QPoint offset;
    QImage* window = WindowImage(p, offset);
    if (!window) {
        paint();
        return;
    }
    // Clipping to the image keeps row reads and array indexes in range: a widget 50 wide with 10
    // columns past the left edge gives a box 40 wide.
    const QRect box = widget.translated(offset) & window->rect();
    const QRegion there = painted.translated(offset) & box;
    if (Repeat(*window, box, there))
        return;
    Before(*window, box, there);
    paint();
    After(*window);
}

bool PaintedOver::Repeat(QImage& window, const QRect& box, const QRegion& painted) {
    if (box != box_)
        return false;
    for (const QRect& r : painted) {
        const auto n = static_cast<std::size_t>(r.width());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const std::size_t at = At(r.left(), y);
            // A zero in known_ marks a pixel not yet recorded for this box, whose under_ value
            // means nothing.
            if (std::memchr(known_.data() + at, 0, n) ||
                std::memcmp(Row(window, y) + r.left(), under_.data() + at, n * 4) != 0)
                return false;
        }
    }
    // Copying starts only after every row has matched, so a refusal leaves the window untouched.
    for (const QRect& r : painted) {
        const auto n = static_cast<std::size_t>(r.width());
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(reinterpret_cast<quint32*>(window.scanLine(y)) + r.left(),
                        made_.data() + At(r.left(), y), n * 4);
    }
    return true;
}

void PaintedOver::Before(const QImage& window, const QRect& box, const QRegion& painted) {
    // While the box stays the same, records outside `painted` are kept, so partial paintings add
    // up.
    if (box != box_) {
        box_ = box;
        const auto n = static_cast<std::size_t>(box.width() * box.height());
        under_.assign(n, 0);
        made_.assign(n, 0);
        known_.assign(n, 0);
    }
    painting_ = painted;
    for (const QRect& r : painted) {
        const auto n = static_cast<std::size_t>(r.width());
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(under_.data() + At(r.left(), y), Row(window, y) + r.left(), n * 4);
    }
}

void PaintedOver::After(const QImage& window) {
    for (const QRect& r : painting_) {
        const auto n = static_cast<std::size_t>(r.width());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            std::memcpy(made_.data() + At(r.left(), y), Row(window, y) + r.left(), n * 4);
            std::memset(known_.data() + At(r.left(), y), 1, n);
        }
    }
}

} // namespace plat

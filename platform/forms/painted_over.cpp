// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/painted_over.h"

namespace plat {

namespace {

const quint32* Row(const QImage& image, int y) {
    return reinterpret_cast<const quint32*>(image.constScanLine(y));
}

} // namespace

bool PaintedOver::Repeat(QImage& window, const QRect& box, const QRegion& painted) {
    if (box != box_)
        return false;
    for (const QRect& r : painted) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const quint32* row = Row(window, y);
            for (int x = r.left(); x <= r.right(); ++x)
                if (!known_[At(x, y)] || row[x] != under_[At(x, y)])
                    return false;
        }
    }
    for (const QRect& r : painted) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<quint32*>(window.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                row[x] = made_[At(x, y)];
        }
    }
    return true;
}

void PaintedOver::Before(const QImage& window, const QRect& box, const QRegion& painted) {
    if (box != box_) {
        box_ = box;
        const auto n = static_cast<std::size_t>(box.width() * box.height());
        under_.assign(n, 0);
        made_.assign(n, 0);
        known_.assign(n, false);
    }
    painting_ = painted;
    for (const QRect& r : painted) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const quint32* row = Row(window, y);
            for (int x = r.left(); x <= r.right(); ++x)
                under_[At(x, y)] = row[x];
        }
    }
}

void PaintedOver::After(const QImage& window) {
    for (const QRect& r : painting_) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const quint32* row = Row(window, y);
            for (int x = r.left(); x <= r.right(); ++x) {
                made_[At(x, y)] = row[x];
                known_[At(x, y)] = true;
            }
        }
    }
}

} // namespace plat

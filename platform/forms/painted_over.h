// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>
#include <vector>

class QPainter;

namespace plat {

// What a control's painting made of the window's pixels under it, pixel by pixel, so that
// painting it again over the same pixels is copying what it made: Qt's painter sets each
// pixel from the pixel under it alone, so the copy is the painting. Used on the window's
// own image, in its device pixels.
class PaintedOver {
  public:
    // Paints a widget's `painted` region (its own pixels) with `paint`, on the painter `p`
    // of the widget, or copies what `paint` made there before where it can.
    void Paint(QPainter& p, const QRect& widget, const QRegion& painted,
               const std::function<void()>& paint);
    // What the painting makes has changed: the next one paints.
    void Forget() { box_ = QRect(); }

    // Sets the pixels inside `painted` (within `box`, the control's rectangle) to what the
    // painting made of them, when each holds what it held under that painting; false, and
    // nothing set, otherwise.
    bool Repeat(QImage& window, const QRect& box, const QRegion& painted);
    // Around a painting: what lies under it inside `painted`, then what it made there.
    void Before(const QImage& window, const QRect& box, const QRegion& painted);
    void After(const QImage& window);

  private:
    std::size_t At(int x, int y) const {
        return static_cast<std::size_t>((y - box_.top()) * box_.width() + (x - box_.left()));
    }
    QRect box_;
    std::vector<quint32> under_, made_;
    std::vector<unsigned char> known_; // whether under_ and made_ hold the pixel
    QRegion painting_;
};

// The window's own image that a painter paints on, of the same pixels and unscaled, with
// where the painted widget's (0, 0) lies on it; null on any other device.
QImage* WindowImage(QPainter& p, QPoint& offset);

} // namespace plat

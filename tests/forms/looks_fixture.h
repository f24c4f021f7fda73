// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/forms_fixture.h"

#include <QImage>
#include <QWidget>
#include <cmath>

namespace formtest {

// A control's pixels as the window shows them, read in the control's own logical pixels
// whatever the device pixel ratio: each at the device pixel under its centre.
class ControlPixels {
  public:
    ControlPixels(plat::Form& form, QWidget& control)
        : shot_(Shot(form)), origin_(control.mapTo(&form.widget(), QPoint(0, 0))),
          size_(control.size()), ratio_(form.widget().devicePixelRatioF()) {}

    QColor At(int x, int y) const {
        const auto device = [&](int v) { return static_cast<int>(std::floor((v + 0.5) * ratio_)); };
        return shot_.pixelColor(device(origin_.x() + x), device(origin_.y() + y));
    }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

  private:
    QImage shot_;
    QPoint origin_;
    QSize size_;
    qreal ratio_;
};

} // namespace formtest

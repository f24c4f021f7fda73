// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/label.h"
#include "tests/support/forms_fixture.h"

#include <QHash>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <string>

namespace support {

// A control's pixels as the window shows them, read in the control's own logical pixels
// whatever the device pixel ratio: each at the device pixel under its centre.
class ControlPixels {
  public:
    ControlPixels(plat::Form& form, QWidget& control)
        : shot_(Shot(form)), origin_(control.mapTo(&support::WidgetOf(form), QPoint(0, 0))),
          size_(control.size()), ratio_(support::WidgetOf(form).devicePixelRatioF()) {}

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

// Where the ink of a control's text lies, on the control's own pixels. The interior, in
// the control's logical pixels, is what lies inside its border or frame; a text standing
// within its room leaves the interior's first and last columns clear, while one that
// overflows runs through them.
struct Ink {
    int pixels = 0;          // ink in the interior
    bool atTheSides = false; // ink in the interior's first or last column
    int lines = 0;           // runs of rows that hold ink, top to bottom
};

inline Ink InkOf(QWidget& control, const QRect& interior) {
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const auto first = [&](int logical) { return static_cast<int>(std::ceil(logical * ratio)); };
    const auto centre = [&](int logical) {
        return static_cast<int>(std::floor((logical + 0.5) * ratio));
    };
    const int left = first(interior.left()), right = first(interior.right() + 1);
    const int top = first(interior.top()), bottom = first(interior.bottom() + 1);
    QHash<QRgb, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    const auto isInk = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                   std::abs(qBlue(p) - qBlue(background)) >
               96;
    };
    const int sides[] = {centre(interior.left()), centre(interior.right())};
    Ink ink;
    bool inLine = false;
    for (int y = top; y < bottom; ++y) {
        bool rowHasInk = false;
        for (int x = left; x < right; ++x) {
            if (!isInk(x, y))
                continue;
            ++ink.pixels;
            rowHasInk = true;
            ink.atTheSides |= x == sides[0] || x == sides[1];
        }
        ink.lines += rowHasInk && !inLine;
        inLine = rowHasInk;
    }
    return ink;
}

// A bordered label's interior: inside its one-pixel border.
inline QRect InsideBorder(const QWidget& label) {
    return label.rect().adjusted(1, 1, -1, -1);
}

// Sets a bordered label's caption and checks that its text stands on one line and keeps the
// pixel inside the border clear on either side.
inline void ExpectCaptionFits(plat::Label& label, const std::string& caption) {
    label.SetCaption(caption);
    const auto ink = InkOf(support::WidgetOf(label), InsideBorder(support::WidgetOf(label)));
    EXPECT_GT(ink.pixels, 0) << caption;
    EXPECT_FALSE(ink.atTheSides) << caption;
    EXPECT_EQ(ink.lines, 1) << caption;
}

} // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "tests/support/dates.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_services.h"
#include "tests/support/twips.h"
#include "tests/support/widget_of.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace support {

inline const plat::Colour Grey{192, 192, 192};

// A plain form of 400 x 300 pixels on the grey back colour.
class PlainForm : public plat::Form {
  public:
    explicit PlainForm(plat::Services& services)
        : Form(services,
               {.caption = "Prova", .clientWidth = 6000, .clientHeight = 4500, .backColor = Grey}) {
    }
};

// What the window shows now, surface and controls together, in device pixels.
inline QImage Shot(plat::Form& form) {
    form.FlushDrawing();
    return support::WidgetOf(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The form's own surface, without the controls that lie above it.
inline QImage SurfaceShot(plat::Form& form) {
    form.FlushDrawing();
    QImage image(support::WidgetOf(form).size(), QImage::Format_RGB32);
    support::WidgetOf(form).render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// One tick of a form's timer as the form receives it, whether or not the timer itself
// runs: tests that drive the ticks stop the timer first.
inline void Tick(plat::Form& form, plat::Timer& timer) {
    form.Dispatch(timer.onTimer);
}

inline int CountNot(const QImage& image, QColor colour) {
    return support::CountIn(image, image.rect(), [&](QColor c) { return c != colour; });
}

inline int CountIs(const QImage& image, QColor colour) {
    return support::CountIn(image, image.rect(), colour);
}

// What a screen reader calls an object of the window.
inline std::string NameOf(QAccessibleInterface* object) {
    return object->text(QAccessible::Name).toStdString();
}

// Runs the event loop for a while, as the running program would between events.
inline void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace support

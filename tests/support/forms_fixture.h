// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "tests/support/dates.h"
#include "tests/support/eventually.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_services.h"
#include "tests/support/twips.h"
#include "tests/support/widget_of.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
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

// Runs the event loop for a while, as the running program would between events: for a
// watch that something does NOT happen. Events waiting are handled at least once, even when
// the thread got the processor only after the time had gone by.
inline void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (t.elapsed() < ms);
}

// Runs the event loop until `ready` holds or ms have passed; whether it came to hold. For
// what must happen (a tick, a repaint): a loaded machine delivers it late, not never.
template <class Ready> bool PumpUntil(Ready ready, int ms = 30000) {
    return Eventually(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            return ready();
        },
        ms);
}

// Runs the event loop for a watch that something does NOT happen within ms; whether the
// watch ran to its end. It ends only once a timer of ms, started now, has fired, so that
// every timer falling due before it has been handled too: a loaded machine, whose thread
// may get the processor only after the time has gone by, cannot cut the watch short.
inline bool Watch(int ms) {
    QTimer end;
    end.setTimerType(Qt::PreciseTimer);
    end.setSingleShot(true);
    bool ended = false;
    QObject::connect(&end, &QTimer::timeout, [&] { ended = true; });
    end.start(ms);
    return PumpUntil([&] { return ended; }, ms + 30000);
}

// Counts the events of a type that reach an object while it lives, before the filters
// installed earlier see them.
class EventCount : public QObject {
  public:
    EventCount(QObject& target, QEvent::Type type) : type_(type) {
        target.installEventFilter(this);
    }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type_;
        return false;
    }

  private:
    QEvent::Type type_;
};

// Makes `change`, then runs the event loop until `widget` has been painted since; whether it
// was. Every widget of a window waiting to be painted is painted in the same pass.
inline bool PaintedAfter(QWidget& widget, const std::function<void()>& change) {
    EventCount paints(widget, QEvent::Paint);
    change();
    return PumpUntil([&] { return paints.count > 0; });
}

} // namespace support

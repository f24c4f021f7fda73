// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_surface/frame_pacer.h"

#include "platform/qt_surface/raster_types.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>

namespace plat {

FramePacer::FramePacer(QWidget& target) : target_(target) {}

bool FramePacer::Paces() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void FramePacer::Present(const std::vector<raster::Rect>& changed) {
    if (!target_.isVisible()) {
        // A hidden window's next showing paints it whole; no frame of it is awaited.
        pacing_.Drop();
        return;
    }
    if (pacing_.Present(changed))
        Send();
}

void FramePacer::Send() {
    QWindow* window = target_.windowHandle();
    if (!window) {
        pacing_.Drop();
        return;
    }
    if (window != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = window;
        watched_->installEventFilter(this);
    }
    QRegion region;
    for (const raster::Rect& r : pacing_.Send())
        region += ToQt(r);
    sending_ = true;
    target_.repaint(region);
    sending_ = false;
    sent_.start();
    // The platform answers once the compositor asks for the next frame.
    window->requestUpdate();
}

void FramePacer::Painted(const QPaintDevice* device) {
    if (sending_)
        pacing_.SentInto(reinterpret_cast<std::uintptr_t>(device));
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != watched_ || event->type() != QEvent::UpdateRequest || !pacing_.Shown())
        return false;
    if (pacing_.Resting()) {
        Rest();
        return true;
    }
    // This update request is ours: the window itself has nothing new to paint for it. The
    // held frame goes once the events already waiting are handled: a compositor that hands
    // the last buffer back as it asks for the next frame has said so by then, and the
    // toolkit paints into that buffer again instead of copying the whole window into another.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (pacing_.Ready())
                Send();
        },
        Qt::QueuedConnection);
    return true;
}

void FramePacer::Rest() {
    // Until two refreshes of the screen have passed since the frame went: the copies then
    // run at half the screen's refresh rate at most.
    const QScreen* screen = target_.screen();
    const qreal hertz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    const qint64 twoRefreshes = qRound64(2000 / hertz);
    const int rest = static_cast<int>(std::max<qint64>(1, twoRefreshes - sent_.elapsed()));
    QTimer::singleShot(rest, Qt::PreciseTimer, this, [this] {
        pacing_.Rested();
        if (pacing_.Ready())
            Send();
    });
}

} // namespace plat

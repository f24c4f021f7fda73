// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/frame_pacer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace plat {

FramePacer::FramePacer(QWidget& target) : target_(target) {}

bool FramePacer::Paces() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void FramePacer::Present(const QRegion& region) {
    if (!target_.isVisible()) {
        // A hidden window's next showing paints it whole; no frame of it is awaited.
        held_ = QRegion();
        waiting_ = false;
        return;
    }
    held_ += region;
    if (!waiting_)
        Send();
}

void FramePacer::Send() {
    QWindow* window = target_.windowHandle();
    if (!window) {
        held_ = QRegion();
        return;
    }
    if (window != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = window;
        watched_->installEventFilter(this);
    }
    const QRegion region = held_;
    held_ = QRegion();
    target_.repaint(region);
    // The platform answers once the compositor asks for the next frame.
    waiting_ = true;
    window->requestUpdate();
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != watched_ || event->type() != QEvent::UpdateRequest || !waiting_)
        return false;
    // This update request is ours: the window itself has nothing new to paint for it.
    waiting_ = false;
    if (!held_.isEmpty())
        Send();
    return true;
}

} // namespace plat

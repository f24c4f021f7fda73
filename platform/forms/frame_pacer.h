// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRegion>
#include <QWidget>

namespace plat {

// Where a compositor tells when a frame is on screen (Wayland), a window that changes at
// every millisecond would commit a frame at every tick. The pacer sends the first change
// at once, then holds what changes after it until the compositor has shown that frame,
// and sends it all as one frame: the drawing goes on at every tick, the screen gets one
// frame per refresh.
class FramePacer : public QObject {
  public:
    explicit FramePacer(QWidget& target);
    // Whether frames are paced where this window shows.
    static bool Paces();
    void Present(const QRegion& region);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Send();

    QWidget& target_;
    QWindow* watched_ = nullptr;
    QRegion held_;
    bool waiting_ = false;
};

} // namespace plat

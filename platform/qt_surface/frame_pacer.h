// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/frame_pacing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QWidget>
#include <vector>

namespace plat {

// The pacing of a window's frames where a compositor tells when a frame is on screen
// (Wayland): the changes are sent as the pacing says, the compositor's update requests
// tell it when a frame was shown, and the window's paint device while a frame is drawn
// which buffer it went into.
class FramePacer : public QObject {
  public:
    explicit FramePacer(QWidget& target);
    // Whether frames are paced where this window shows.
    static bool Paces();
    // What changed, in the widget's pixels.
    void Present(const std::vector<raster::Rect>& changed);
    // The target paints onto this device (the window's buffer, where it paints itself).
    void Painted(const QPaintDevice* device);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Send();
    void Rest();

    QWidget& target_;
    QWindow* watched_ = nullptr;
    raster::FramePacing pacing_;
    bool sending_ = false;
    QElapsedTimer sent_; // since the last frame went
};

} // namespace plat

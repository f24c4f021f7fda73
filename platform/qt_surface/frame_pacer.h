// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/frame_pacing.h"

#include <QObject>
#include <QWidget>
#include <vector>

namespace plat {

// The pacing of a window's frames where a compositor tells when a frame is on screen
// (Wayland): the changes are sent as the pacing says, the compositor's update requests
// tell it when a frame was shown.
class FramePacer : public QObject {
  public:
    explicit FramePacer(QWidget& target);
    // Whether frames are paced where this window shows.
    static bool Paces();
    // What changed, in the widget's pixels.
    void Present(const std::vector<raster::Rect>& changed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Send();

    QWidget& target_;
    QWindow* watched_ = nullptr;
    raster::FramePacing pacing_;
};

} // namespace plat

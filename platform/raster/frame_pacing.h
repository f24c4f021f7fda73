// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/geometry.h"

#include <vector>

namespace plat::raster {

// Where a compositor tells when a frame is on screen, a window that changes at every
// millisecond would commit a frame at every tick. The first change goes at once; what
// changes after it is held until the compositor has shown that frame, and then goes all
// as one frame: the drawing goes on at every tick, the screen gets one frame per refresh.
// The ticks of one frame mostly change the same pixels again: changes that overlap are held
// as the one rectangle around them, so that a frame names each changed place once, not
// once for every tick.
class FramePacing {
  public:
    // A change to show; true when a frame is to be sent now, with what Send() hands over.
    bool Present(const std::vector<Rect>& changed);
    // What the next frame shows, all that was held; a frame is then on its way.
    const std::vector<Rect>& Send();
    // Nothing can be sent, or the window's next showing paints it whole: nothing is held
    // and no frame awaited.
    void Drop();
    // The compositor asks for the next frame: false when no frame of ours was on its way.
    // Whether a frame is to be sent now then tells Ready().
    bool Shown();
    bool Ready() const { return !waiting_ && !held_.empty(); }

  private:
    void Hold(Rect changed);

    std::vector<Rect> held_; // none of them overlap
    std::vector<Rect> sent_; // kept for its capacity
    bool waiting_ = false;
};

} // namespace plat::raster

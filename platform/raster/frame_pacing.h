// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/geometry.h"

#include <cstdint>
#include <vector>

namespace plat::raster {

// Where a compositor tells when a frame is on screen, a window that changes at every
// millisecond would commit a frame at every tick. The first change goes at once; what
// changes after it is held until the compositor has shown that frame, and then goes all
// as one frame: the drawing goes on at every tick, the screen gets one frame per refresh.
// The ticks of one frame mostly change the same pixels again: changes that overlap are held
// as the one rectangle around them, so that a frame names each changed place once, not
// once for every tick.
//
// Where the toolkit has to copy the whole window into another buffer before it can draw a
// frame (it does when the compositor still holds the buffer it was last given, as a
// compositor that reads a client's buffer in place keeps it until the next one comes), that
// copy is the costliest part of the frame: after such a frame the window rests before the
// next goes, as long as the platform says (so that the copies come at a rate it chooses).
// A compositor that hands the buffer back at once costs no copy and no rest.
class FramePacing {
  public:
    // A change to show; true when a frame is to be sent now, with what Send() hands over.
    bool Present(const std::vector<Rect>& changed);
    // What the next frame shows, all that was held; a frame is then on its way.
    const std::vector<Rect>& Send();
    // The buffer the frame just sent went into, by any name that tells one buffer from
    // another: a frame not told of is taken to have cost no copy.
    void SentInto(std::uintptr_t buffer);
    // Nothing can be sent, or the window's next showing paints it whole: nothing is held
    // and no frame awaited.
    void Drop();
    // The compositor asks for the next frame: false when no frame of ours was on its way.
    // Then the window rests first when Resting() says so, and whether a frame is to be sent
    // now tells Ready().
    bool Shown();
    bool Resting() const { return resting_; }
    // The rest is over.
    void Rested() { resting_ = false; }
    bool Ready() const { return !waiting_ && !resting_ && !held_.empty(); }

  private:
    void Hold(Rect changed);

    std::vector<Rect> held_; // none of them overlap
    std::vector<Rect> sent_; // kept for its capacity
    bool waiting_ = false;
    bool resting_ = false;
    bool copied_ = false;       // the frame on its way went into another buffer than the last
    std::uintptr_t buffer_ = 0; // the buffer the last frame told of went into
};

} // namespace plat::raster

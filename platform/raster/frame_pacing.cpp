// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/frame_pacing.h"

namespace plat::raster {

bool FramePacing::Present(const std::vector<Rect>& changed) {
    for (const Rect& r : changed)
        Hold(r);
    return !waiting_ && !resting_;
}

void FramePacing::Hold(Rect changed) {
    if (changed.Empty())
        return;
    for (std::size_t i = 0; i < held_.size();) {
        if (!held_[i].Intersects(changed)) {
            ++i;
            continue;
        }
        const Rect both = changed | held_[i];
        if (both == held_[i])
            return; // the most common: a place already held, changed again
        changed = both;
        // The order of held_ doesn't matter, so the last entry fills the gap.
        held_[i] = held_.back();
        held_.pop_back();
        i = 0; // grown, it may overlap one already passed
    }
    held_.push_back(changed);
}

const std::vector<Rect>& FramePacing::Send() {
    // Swapping reuses both lists' storage; the returned list changes at the next Send().
    sent_.swap(held_);
    held_.clear();
    waiting_ = true;
    // Cleared here so that a frame SentInto() is never told of brings no rest.
    copied_ = false;
    return sent_;
}

void FramePacing::SentInto(std::uintptr_t buffer) {
    // Zero means no buffer is known yet, so the first one counts as no copy: buffers 7, 7, 9 give
    // false, false, true.
    copied_ = buffer_ != 0 && buffer != buffer_;
    buffer_ = buffer;
}

void FramePacing::Drop() {
    held_.clear();
    waiting_ = false;
    resting_ = false;
}

bool FramePacing::Shown() {
    if (!waiting_)
        return false;
    waiting_ = false;
    resting_ = copied_;
    return true;
}

} // namespace plat::raster

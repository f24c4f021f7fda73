// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/frame_pacing.h"

namespace plat::raster {

bool FramePacing::Present(const std::vector<Rect>& changed) {
    held_.insert(held_.end(), changed.begin(), changed.end());
    return !waiting_;
}

const std::vector<Rect>& FramePacing::Send() {
    sent_.swap(held_);
    held_.clear();
    waiting_ = true;
    return sent_;
}

void FramePacing::Drop() {
    held_.clear();
    waiting_ = false;
}

bool FramePacing::Shown() {
    if (!waiting_)
        return false;
    waiting_ = false;
    return true;
}

} // namespace plat::raster

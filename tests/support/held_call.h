// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

namespace support {

// What a fake service was told to call back later: it is called when the test plays the
// part of the user or of the desktop, if anything was handed over by then.
class HeldCall {
  public:
    void Hold(std::function<void()> call) { call_ = std::move(call); }
    void Call() const {
        if (call_)
            call_();
    }

  private:
    std::function<void()> call_;
};

} // namespace support

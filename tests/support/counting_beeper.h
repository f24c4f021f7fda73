// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <functional>

namespace support {

// A beeper that counts its beeps, and runs onBeep at each when a test sets one.
class CountingBeeper : public plat::Beeper {
  public:
    int count = 0;
    std::function<void()> onBeep;
    void Beep() override {
        ++count;
        if (onBeep)
            onBeep();
    }
};

} // namespace support

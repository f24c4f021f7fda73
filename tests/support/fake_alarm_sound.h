// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"
#include "tests/support/held_call.h"

namespace support {

// An alarm sound that is heard until the test says it cannot be.
class FakeAlarmSound : public plat::AlarmSound {
  public:
    int starts = 0;
    int stops = 0;
    void Start(std::function<void()> unheard) override {
        ++starts;
        unheard_.Hold(std::move(unheard));
    }
    void Stop() override { ++stops; }
    // As when the desktop turns out to have no sound server or no such sound.
    void FindUnheard() { unheard_.Call(); }

  private:
    HeldCall unheard_;
};

} // namespace support

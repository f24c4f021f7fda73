// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <vector>

namespace support {

// A clock that stands still at `now` until a test moves it.
class FakeClock : public plat::Clock {
  public:
    plat::DateTime now{};
    // Every SetTimeOfDay call, refused or not, in order.
    std::vector<int> setCalls;
    // When true, SetTimeOfDay fails with PermissionDenied and leaves `now` alone.
    bool refuseSetting = false;

    // When true, SetTimeOfDay only records the call, as a clock does that waits for a
    // time service's answer; RefuseLater then tells the refusal.
    bool answerLater = false;

    plat::DateTime Now() override { return now; }
    void RefuseLater(const plat::Failure& refusal) { TellLateRefusal(refusal); }
    // Keeps the date of `now` and puts its time of day at the seconds given.
    void SetTimeOfDay(int secondsSinceMidnight) override;
    void Advance(double seconds) { now.value += seconds / 86400.0; }
};

} // namespace support

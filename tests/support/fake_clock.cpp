// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fake_clock.h"

#include "platform/runtime/failure.h"

#include <cmath>

namespace support {

// The whole part of `now` is the day: at 100.75, setting 21600 seconds gives 100 + 0.25 = 100.25.
void FakeClock::SetTimeOfDay(int secondsSinceMidnight) {
    setCalls.push_back(secondsSinceMidnight);
    if (refuseSetting) {
        plat::Raise(plat::ErrorCode::PermissionDenied);
    }
    if (answerLater) {
        return;
    }
    now.value = std::floor(now.value) + secondsSinceMidnight / 86400.0;
}

} // namespace support

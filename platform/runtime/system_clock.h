// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services.h"

#include <ctime>

namespace plat {

// The computer's clock in local time. Setting it needs the right to set the system clock;
// without it SetTimeOfDay fails with PermissionDenied and changes nothing.
class SystemClock : public Clock {
  public:
    DateTime Now() override;
    // Today's local date at secondsSinceMidnight (0 to 86399; another value fails with
    // Overflow), to the whole second.
    void SetTimeOfDay(int secondsSinceMidnight) override;

  private:
    struct LocalNow {
        std::tm fields;
        long nanoseconds;
    };
    LocalNow ReadLocal();

    // The local date and time of the last whole second read: a clock that ticks every
    // millisecond reads the same second a thousand times, and breaks it down once.
    std::time_t second_ = 0;
    std::tm fields_{};
    bool known_ = false;
};

} // namespace plat

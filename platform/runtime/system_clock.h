// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services.h"

namespace plat {

// The computer's clock in local time. Setting it needs the right to set the system clock;
// without it SetTimeOfDay fails with PermissionDenied and changes nothing.
class SystemClock : public Clock {
  public:
    DateTime Now() override;
    // Today's local date at secondsSinceMidnight (0 to 86399; another value fails with
    // Overflow), to the whole second.
    void SetTimeOfDay(int secondsSinceMidnight) override;
};

} // namespace plat

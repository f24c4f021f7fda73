// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/system_clock.h"

namespace plat {

// The computer's clock for a program that an ordinary desktop user runs. It sets the time
// itself when the process has the right to; when that is refused it asks the system's
// time service on the system bus (org.freedesktop.timedate1), allowing it to ask the user
// for authorisation. Its refusals fail with PermissionDenied and an Italian description;
// with no such service at hand the failure is the plain PermissionDenied.
class TimedatedClock : public Clock {
  public:
    DateTime Now() override;
    void SetTimeOfDay(int secondsSinceMidnight) override;

  private:
    SystemClock system_;
};

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/system_clock.h"

#include <memory>
#include <optional>

class QDBusPendingCallWatcher;

namespace plat {

// The computer's clock for a program that an ordinary desktop user runs. It sets the time
// itself when the process has the right to; when that is refused it asks the system's
// time service on the system bus (org.freedesktop.timedate1), allowing it to ask the user
// for authorisation. The question is not waited for: the program goes on handling its
// events while the user answers, for as long as the user takes, and a refusal is told
// later (TellLateRefusalsTo), with PermissionDenied and an Italian description. With no
// system bus, or no such service on it, nothing was refused: the failure says that the
// service is not available. While a question waits for its
// answer no other is asked: the latest setting asked for meanwhile is asked for once the
// answer has come and granted the first, and dropped when it refused it.
class TimedatedClock : public Clock {
  public:
    TimedatedClock();
    ~TimedatedClock() override;

    DateTime Now() override;
    void SetTimeOfDay(int secondsSinceMidnight) override;
    // A question to the time service waits for its answer.
    bool SettingPending() const { return pending_ != nullptr; }

  private:
    void Ask(int secondsSinceMidnight);
    void Answered();

    SystemClock system_;
    std::unique_ptr<QDBusPendingCallWatcher> pending_;
    std::optional<int> held_;
};

} // namespace plat

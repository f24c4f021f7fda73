// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"
#include "platform/runtime/form_rules.h"

#include <functional>
#include <memory>

namespace plat {

class Form;

// A timer control: Timer every Interval ms while enabled and its form is loaded. Ticks
// follow absolute deadlines, so a 1 ms timer delivers close to 1000 a second. The handler
// is never re-entered: a tick due while it still runs (inside a modal box it opened) is
// dropped.
class Timer : public RuledTimer {
  public:
    Timer(Form& form, TimerLayout layout);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

  private:
    void FormLoaded() override;
    void FormUnloaded() override;
    bool Running() const override { return running_ && enabled_; }
    void Arm();
    void Expired();

    Form& form_;
    TimerLayout layout_;
    int interval_;
    bool enabled_;
    bool running_ = false;
    int fd_ = -1;
    // Tells the event loop's thread that a deadline passed.
    class Notifier;
    std::unique_ptr<Notifier> notifier_;
};

} // namespace plat

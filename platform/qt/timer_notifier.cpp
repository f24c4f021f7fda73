// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

#include <QSocketNotifier>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace plat {

// Ticks a form's timer from a kernel timerfd that Qt's event loop watches: once it is readable,
// Expired reads it and passes the tick to the form. Arm programs it from the running flag, enabled
// flag and interval, so it must follow a change to these. Nothing ticks before FormLoaded.
class Timer::Notifier : public QSocketNotifier {
  public:
    explicit Notifier(int fd) : QSocketNotifier(fd, QSocketNotifier::Read) {}
};

Timer::Timer(Form& form, TimerLayout layout)
    : form_(form), layout_(layout), interval_(layout.interval), enabled_(layout.enabled) {
    // A periodic timerfd keeps absolute deadlines: a late tick does not push the later
    // ones back, which a timer re-armed after each tick would do.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    notifier_ = std::make_unique<Notifier>(fd_);
    notifier_->setEnabled(false);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { Expired(); });
    form.Register(*this);
}

Timer::~Timer() {
    // The notifier goes first, while the descriptor it watches is still open.
    notifier_.reset();
    if (fd_ >= 0)
        close(fd_);
}

void Timer::Arm() {
    const bool on = running_ && enabled_ && interval_ > 0;
    itimerspec deadline{};
    if (on) {
        deadline.it_interval.tv_sec = interval_ / 1000;
        // The nanoseconds must stay below one second: 1500 ms gives 1 s and 500000000 ns.
        deadline.it_interval.tv_nsec = static_cast<long>(interval_ % 1000) * 1000000L;
        deadline.it_value = deadline.it_interval;
    }
    // A zero deadline disarms the timer; any other starts a full interval from now.
    timerfd_settime(fd_, 0, &deadline, nullptr);
    notifier_->setEnabled(on);
}

void Timer::SetInterval(int ms) {
    if (ms == interval_)
        return;
    interval_ = ms;
    Arm();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Arm();
}

void Timer::FormLoaded() {
    running_ = true;
    Arm();
}

void Timer::FormUnloaded() {
    // The next load starts from the layout again.
    running_ = false;
    interval_ = layout_.interval;
    enabled_ = layout_.enabled;
    Arm();
}

void Timer::Expired() {
    std::uint64_t expirations = 0;
    // Reading clears the count of expirations, so three periods missed together make one tick.
    if (read(fd_, &expirations, sizeof expirations) != sizeof expirations)
        return;
    form_.TimerDue(*this);
}

} // namespace plat

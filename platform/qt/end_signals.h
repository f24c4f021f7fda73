// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace plat::detail {

// Ends the program when the system asks it to (SIGTERM from a logout, `kill` or a session
// manager; SIGINT from a terminal; SIGHUP when the terminal goes) the way the program's own
// end does, on its event loop: the handler itself only notes the signal, since almost
// nothing is safe to do inside one.
class EndSignals {
  public:
    explicit EndSignals(std::function<void()> end);
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

  private:
    void Heard();

    std::function<void()> end_;
    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace plat::detail

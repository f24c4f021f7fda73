// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/end_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace plat::detail {

namespace {

constexpr int Asked[] = {SIGTERM, SIGINT, SIGHUP};

// Where the handler writes: a signal handler takes no pointer to state of ours. Set while
// an EndSignals lives, -1 otherwise.
volatile sig_atomic_t writeEnd = -1;

void Note(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    if (writeEnd >= 0) [[maybe_unused]]
        const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(std::function<void()> end) : end_(std::move(end)) {
    // Close-on-exec, so that the programs started from here do not hold it; non-blocking,
    // so that a burst of signals never stops the handler.
    if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = fds_[1];
    notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { Heard(); });
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Asked)
        ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
    if (fds_[0] < 0)
        return;
    for (int signal : Asked)
        std::signal(signal, SIG_DFL);
    writeEnd = -1;
    notifier_.reset();
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void EndSignals::Heard() {
    char bytes[16];
    while (::read(fds_[0], bytes, sizeof bytes) > 0) {
    }
    end_();
}

} // namespace plat::detail

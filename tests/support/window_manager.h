// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/xsession.h"

#include <QProcess>
#include <QTemporaryDir>

namespace support {

// Openbox on a session's display, with a home of its own (none of the machine's settings,
// its log kept apart), for the tests that check what a window manager is told and does.
// Ended by PID.
class WindowManager {
  public:
    // Waits until openbox has taken the display and answers what it is sent.
    explicit WindowManager(XSession& x);
    ~WindowManager();

    bool Ok() const { return ok_; }

  private:
    QTemporaryDir home_;
    QProcess openbox_;
    bool ok_ = false;
};

} // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <functional>

namespace support {

// What a test starts (a server, a program under test) is killed by the kernel when the test
// process ends, even when the test itself is killed at a timeout and cannot end it by PID:
// nothing a test started outlives it. `inChild` runs first in the child, before exec.
void TieToTest(QProcess& process, std::function<void()> inChild = {});

} // namespace support

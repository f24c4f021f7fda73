// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/tied_process.h"

#include <csignal>
#include <sys/prctl.h>

namespace support {

// Sets what Qt runs in the child between fork and exec, so it has to be called before the process
// is started.
void TieToTest(QProcess& process, std::function<void()> inChild) {
    process.setChildProcessModifier([inChild = std::move(inChild)] {
        if (inChild)
            inChild();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

} // namespace support

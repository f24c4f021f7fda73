// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_launcher.h"

#include "platform/runtime/failure.h"

namespace support {

int RecordingLauncher::StartProgram(const std::string& file) {
    // Listed before the check, so a missing name uses up a number too: the next start returns 2.
    started.push_back(file);
    if (missing.contains(file)) {
        plat::Raise(plat::ErrorCode::FileNotFound);
    }
    return static_cast<int>(started.size());
}

} // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <set>
#include <string>
#include <vector>

namespace support {

// Starts nothing: it lists the names it was asked to start.
class RecordingLauncher : public plat::Launcher {
  public:
    // Every name asked for, found or not, in order.
    std::vector<std::string> started;
    // Names that fail with FileNotFound.
    std::set<std::string> missing;

    // The task number is the count of calls so far.
    int StartProgram(const std::string& file) override;
};

} // namespace support

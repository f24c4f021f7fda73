// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/private_server.h"

#include "tests/support/confined_start.h"
#include "tests/support/tied_process.h"

namespace support {

// Walks backwards through the NewProcess order; EndByPid returns at once for one not running.
PrivateServer::~PrivateServer() {
    for (auto p = processes_.rbegin(); p != processes_.rend(); ++p)
        EndByPid(**p);
}

QProcess& PrivateServer::NewProcess() {
    // Held by pointer, so references returned earlier survive the vector's growth.
    processes_.push_back(std::make_unique<QProcess>());
    TieToTest(*processes_.back());
    return *processes_.back();
}

} // namespace support

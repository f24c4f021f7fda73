// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace support {

// A server that one test starts for itself, in a folder of its own. Each of its processes
// is tied to the test and, when the server goes, ended by PID, the last started first.
class PrivateServer {
  public:
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

  protected:
    PrivateServer() = default;
    ~PrivateServer();
    // A process of the server's, not started yet.
    QProcess& NewProcess();

    QTemporaryDir dir_;

  private:
    std::vector<std::unique_ptr<QProcess>> processes_;
};

} // namespace support

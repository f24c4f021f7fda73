// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/confined_start.h"

#include "tests/support/tied_process.h"

#include <csignal>

namespace support {

bool StartConfined(QProcess& process, const QString& program, const QStringList& args,
                   QProcessEnvironment env, const Buses& buses) {
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), buses.system);
    // Without a session bus address the D-Bus library would start a session bus of its own
    // for the program, which outlives the test.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), buses.session);
    process.setProcessEnvironment(env);
    TieToTest(process);
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--inh-caps=-sys_time"),
                              QStringLiteral("--bounding-set=-sys_time"), program} +
                      args);
    return process.waitForStarted(5000);
}

void EndByPid(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(3000)) {
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(3000);
    }
}

} // namespace support

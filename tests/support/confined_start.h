// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace support {

// Where nothing listens: a bus address no program can reach.
inline const QString NoBus = QStringLiteral("unix:path=/nonexistent");

// The buses a program under test may reach; none unless a test gives one of its own.
struct Buses {
    QString system = NoBus;
    QString session = NoBus;
};

// Starts `program args` on `process` stripped of the right to set the clock (setpriv drops
// CAP_SYS_TIME from the inheritable and bounding sets), in `env` with only the buses given.
// Every test that runs a real program starts it here, so that not even a fault can move this
// machine's time or reach a bus of the machine's. Waits until it has started; false if not.
bool StartConfined(QProcess& process, const QString& program, const QStringList& args = {},
                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                   const Buses& buses = {});

// Ends a process this test started, by its PID: asked first, then made to.
void EndByPid(QProcess& process);

} // namespace support

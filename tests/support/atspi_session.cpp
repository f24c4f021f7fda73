// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/atspi_session.h"

#include "tests/support/confined_start.h"
#include "tests/support/tied_process.h"
#include "tests/support/xsession.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>
#include <sys/types.h>
#include <vector>

namespace support {

namespace {

// The processes whose environment holds this entry: all that the launcher started, also
// those that the bus started on request and left to themselves.
std::vector<pid_t> Holding(const QByteArray& entry) {
    std::vector<pid_t> found;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // Entries such as /proc/self aren't numbers and are skipped; otherwise the test could find
        // itself under a second name.
        bool number = false;
        const pid_t pid = static_cast<pid_t>(name.toLongLong(&number));
        QFile environ(QStringLiteral("/proc/%1/environ").arg(name));
        // The entries in environ are separated by NUL bytes. Comparing whole entries keeps a
        // folder ending in "ab" from matching one ending in "a". A process that has gone, or whose
        // environ may not be read, fails to open and is left out.
        if (number && environ.open(QIODevice::ReadOnly) &&
            environ.readAll().split('\0').contains(entry))
            found.push_back(pid);
    }
    return found;
}

} // namespace

// If the runtime folder or the bus is unusable, launcher_ stays null, which the destructor checks
// for.
AtSpiSession::AtSpiSession(const QString& display) : display_(display) {
    if (!runtime_.isValid() || !bus_.Ok())
        return;
    // The launcher starts the accessibility bus, whose registry the program then asks for.
    launcher_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.Address());
    // Its own runtime folder, where the accessibility bus puts its socket, also marks every
    // process that it starts.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    launcher_->setProcessEnvironment(env);
    launcher_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    launcher_->setStandardOutputFile(QProcess::nullDevice());
    support::TieToTest(*launcher_);
    launcher_->start(QStringLiteral(ATSPI_BUS_LAUNCHER), {QStringLiteral("--launch-immediately")});
    // This waits up to five seconds for the process to start, not for the accessibility bus to be
    // ready.
    ok_ = launcher_->waitForStarted(5000);
}

AtSpiSession::~AtSpiSession() {
    if (launcher_ && launcher_->state() != QProcess::NotRunning) {
        const pid_t launcher = static_cast<pid_t>(launcher_->processId());
        // The entry must be spelled exactly as the constructor set it, or nothing matches. The
        // launcher carries it too, but is left for EndByPid.
        for (pid_t pid : Holding("XDG_RUNTIME_DIR=" + runtime_.path().toLocal8Bit()))
            if (pid != launcher)
                ::kill(pid, SIGTERM);
        support::EndByPid(*launcher_);
    }
}

void AtSpiSession::Serve(XSession& x) const {
    x.SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), Address());
    // Qt otherwise exposes its accessibility tree only once assistive technology is announced as
    // active.
    x.SetEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

QStringList AtSpiSession::Tree(const QString& application, int ms) {
    return Read({application, QString::number(ms)}, ms);
}

QStringList AtSpiSession::TreeWithExtents(const QString& application, int ms) {
    return Read({application, QString::number(ms), QStringLiteral("extents")}, ms);
}

// Runs the tree script on the same display and bus as the session and returns its output lines.
QStringList AtSpiSession::Read(const QStringList& args, int ms) {
    QProcess reader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.Address());
    reader.setProcessEnvironment(env);
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(QStringLiteral(SYSTEM_PYTHON),
                 QStringList{QStringLiteral(ATSPI_TREE_SCRIPT)} + args);
    // The script gets ms as an argument, and the wait allows ten seconds more: with ms = 3000 it
    // lasts up to 13000. The result isn't checked, so a script that fails or runs over yields
    // whatever it had printed, possibly an empty list.
    reader.waitForFinished(ms + 10000);
    return QString::fromUtf8(reader.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace support

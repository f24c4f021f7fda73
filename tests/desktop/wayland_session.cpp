// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_session.h"

#include "tests/support/confined_start.h"
#include "tests/support/eventually.h"
#include "tests/support/tied_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <functional>

namespace support {

namespace {

// Builds a private Wayland desktop in a temporary runtime folder and runs a program under test in
// it. The constructor starts a session bus, the accessibility bus launcher and a headless weston
// in that order, since each process takes its surroundings from Environment() and the later ones
// need the bus address. Launch adds the program, whose standard error becomes the log that
// WaylandLog reads, while Labels and Press run a Python script in the same surroundings. This
// socket name is given both to weston and to its clients, so the two cannot differ.
const QString Socket = QStringLiteral("wayland-test");

bool WaitFor(int ms, const std::function<bool()>& ready) {
    return support::Eventually(ready, ms);
}

} // namespace

// Begins with the test's own environment and replaces what could lead to the real desktop. The
// result depends on when it is called: until busAddress_ is known the session bus points at a path
// that does not exist, so dbus-daemon itself is started with that one and the later processes with
// the private bus.
QProcessEnvironment WaylandSession::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("HOME"), runtime_.path()); // the accessibility bus's settings
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent")); // no sound
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               busAddress_.isEmpty() ? QStringLiteral("unix:path=/nonexistent") : busAddress_);
    return env;
}

// Gives null when the process has not started within 5 s. Standard output stays a pipe, from which
// the constructor reads the bus address; standard error is dropped.
std::unique_ptr<QProcess> WaylandSession::Start(const QString& program, const QStringList& args) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(Environment());
    p->setStandardErrorFile(QProcess::nullDevice());
    support::TieToTest(*p);
    p->start(program, args);
    return p->waitForStarted(5000) ? std::move(p) : nullptr;
}

// Every early return comes before ok_ is assigned. Servers already started stay in servers_, so
// the destructor ends them even when a later one failed.
WaylandSession::WaylandSession() {
    if (!runtime_.isValid())
        return;
    // With --nofork the daemon remains the very process that QProcess started, so ending that
    // process ends the bus.
    auto bus = Start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
    // Having started is not yet being ready: the daemon is usable once it has printed its address.
    if (!bus || !bus->waitForReadyRead(30000))
        return;
    // Set before the next Start, which hands it on through Environment(). Trimming takes off the
    // line's newline.
    busAddress_ = QString::fromUtf8(bus->readLine()).trimmed();
    servers_.push_back(std::move(bus));
    // Started before the program, so that the program finds the accessibility bus at once.
    auto a11y = Start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                      {QStringLiteral("--launch-immediately")});
    if (!a11y)
        return;
    servers_.push_back(std::move(a11y));
    auto weston =
        Start(QStringLiteral("weston"),
              {QStringLiteral("--backend=headless-backend.so"),
               QStringLiteral("--socket=") + Socket, QStringLiteral("--idle-time=0"),
               QStringLiteral("--width=%1").arg(Width), QStringLiteral("--height=%1").arg(Height)});
    if (!weston)
        return;
    servers_.push_back(std::move(weston));
    const QString socket = runtime_.path() + "/" + Socket;
    // Weston's socket file appearing in the runtime folder is the sign that clients can connect.
    ok_ = WaitFor(30000, [&] { return QFileInfo::exists(socket); });
}

WaylandSession::~WaylandSession() {
    // The program goes first, while its servers still answer; then weston, the accessibility
    // launcher and the bus, the reverse of their start. The runtime folder outlives them all, as
    // members are destroyed after this body.
    if (program_)
        support::EndByPid(*program_);
    for (auto it = servers_.rbegin(); it != servers_.rend(); ++it)
        support::EndByPid(**it);
}

bool WaylandSession::Launch(const QString& program) {
    program_ = std::make_unique<QProcess>();
    QProcessEnvironment env = Environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // Makes libwayland write each protocol message to standard error, which the file below
    // collects.
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1")); // to standard error
    program_->setStandardOutputFile(QProcess::nullDevice());
    program_->setStandardErrorFile(runtime_.path() + "/program.log");
    // The session bus is the private one that carries the accessibility bus.
    return support::StartConfined(*program_, program, {}, env,
                                  {.system = support::NoBus, .session = busAddress_});
}

bool WaylandSession::ProgramRunning() const {
    return program_ && program_->state() != QProcess::NotRunning;
}

// False before Launch, on a timeout, after a signal and for any status but 0. It is also false for
// a program already seen to have ended, because waitForFinished then has nothing to wait for.
bool WaylandSession::WaitForCleanEnd(int ms) {
    return program_ && program_->waitForFinished(ms) &&
           program_->exitStatus() == QProcess::NormalExit && program_->exitCode() == 0;
}

// Reads the whole file anew at each call, so it can be used while the program runs. An empty list
// may mean no file or no messages yet.
QStringList WaylandSession::WaylandLog() const {
    QFile log(runtime_.path() + "/program.log");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Empty parts are kept: "A\nB\n" gives "A", "B" and an empty string, and a script that prints
// nothing gives one empty string rather than an empty list.
QStringList WaylandSession::Labels(const QString& application) {
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ATSPI_SCRIPT), QStringLiteral("labels"), application});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// The script gets the limit in seconds and the wait here is 30 s longer, so 5 gives 35000 ms. Its
// error output goes straight to the test's own.
bool WaylandSession::Press(const QString& application, const QString& button, int seconds) {
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ATSPI_SCRIPT), QStringLiteral("press"), application, button,
             QString::number(seconds)});
    // The script's own limits come first and say what was missing.
    return p.waitForFinished(seconds * 1000 + 30000) && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 0;
}

} // namespace support

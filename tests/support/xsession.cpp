// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/xsession.h"

#include "platform/forms/units.h"
#include "tests/support/confined_start.h"
#include "tests/support/tied_process.h"
#include "tests/support/xcb_atom.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace support {

namespace {

// Sends a client message and waits until the server has read it: true when it took it.
bool SendChecked(xcb_connection_t* c, xcb_window_t to, std::uint32_t mask,
                 const xcb_client_message_event_t& message) {
    // Without the checked form an error would arrive later as an event that nobody reads. The cast
    // is sound because a client message is 32 bytes long, the size that SendEvent copies for every
    // event.
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_send_event_checked(c, 0, to, mask, reinterpret_cast<const char*>(&message)));
    // A null error alone does not prove success: xcb_request_check also gives null when the
    // connection has broken, so the connection is asked as well.
    const bool sent = error == nullptr && !xcb_connection_has_error(c);
    std::free(error);
    return sent;
}

} // namespace

// ms must not be negative: the cast to unsigned would turn it into a very long sleep.
void Pause(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

XSession::XSession(const QString& screen) {
    // Xvfb picks a free display itself and writes its number on the descriptor we give.
    int fds[2];
    if (pipe(fds) != 0)
        return;
    xvfb_ = std::make_unique<QProcess>();
    xvfb_->setProgram(QStringLiteral("Xvfb"));
    // -noreset matters because xdotool and the xcb helpers connect and leave again and again;
    // without it the server would reset itself whenever its last client left.
    xvfb_->setArguments({QStringLiteral("-displayfd"), QString::number(fds[1]),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         screen + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-noreset")});
    support::TieToTest(*xvfb_, [w = fds[1], r = fds[0]] {
        close(r);
        fcntl(w, F_SETFD, 0); // keep the descriptor open across exec
    });
    xvfb_->start();
    // Only Xvfb may hold the writing end from here on. With our copy still open, the read below
    // would never see the end of the pipe if Xvfb died before writing its number.
    close(fds[1]);
    QByteArray number;
    char c;
    QElapsedTimer waited;
    waited.start();
    // Reads byte by byte up to the newline, the end of the pipe or an error: "99\n" leaves "99",
    // which becomes the display ":99". With no digits read, display_ stays empty, and that is what
    // Ok() reports as failure.
    while (waited.elapsed() < 30000 && read(fds[0], &c, 1) == 1 && c != '\n')
        number.append(c);
    close(fds[0]);
    if (!number.isEmpty())
        display_ = QStringLiteral(":") + QString::fromLatin1(number);
}

// Called before program_ is replaced or killed, since either would lose how the program really
// ended. A program that never started keeps QProcess's default NormalExit, so it is not reported
// here as a crash. value(2) yields an empty string, not a failed assertion, when there are fewer
// than three arguments.
void XSession::CheckNotCrashed() {
    if (!program_)
        return;
    if (program_->state() != QProcess::NotRunning)
        program_->waitForFinished(0); // notes an end that came, without waiting for one
    // A program that a signal ended crashed, whatever the test was waiting for: that is said
    // as such, and not only as a wait that ran out on a window that was gone.
    if (program_->state() == QProcess::NotRunning && program_->exitStatus() == QProcess::CrashExit)
        ADD_FAILURE() << program_->arguments().value(2).toStdString()
                      << " crashed: a signal ended it";
}

XSession::~XSession() {
    // Must come before the SIGKILL below, which QProcess would itself report as a crash. The
    // program goes before the server, so that it never sees its display vanish.
    CheckNotCrashed();
    if (program_ && program_->state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(program_->processId()), SIGKILL);
        program_->waitForFinished(3000);
    }
    // Xvfb gets SIGTERM first so that it can remove its lock file and socket; SIGKILL follows only
    // when it has not ended within 3 seconds.
    if (xvfb_ && xvfb_->state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(xvfb_->processId()), SIGTERM);
        if (!xvfb_->waitForFinished(3000)) {
            ::kill(static_cast<pid_t>(xvfb_->processId()), SIGKILL);
            xvfb_->waitForFinished(3000);
        }
    }
}

bool XSession::Launch(const QString& program, const QStringList& args) {
    // Judges the previous program while its QProcess still exists. The assignment after it
    // destroys that object, and QProcess kills a process still running when it is destroyed, so a
    // session has one program at a time.
    CheckNotCrashed();
    program_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    // With these two left in, a Qt program could come up offscreen or on the machine's Wayland
    // session, and xdotool would never find its window.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Inserted last, so a value from SetEnvironment wins over the machine's and over the settings
    // above, DISPLAY included.
    env.insert(overrides_);
    // A test may give the program a private bus of its own; never one of the machine's.
    const support::Buses buses{
        .system = overrides_.value(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), support::NoBus),
        .session = overrides_.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), support::NoBus)};
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->setStandardOutputFile(QProcess::nullDevice());
    return support::StartConfined(*program_, program, args, env, buses);
}

// Setting the same name again replaces the value; a program already running keeps the environment
// it started with.
void XSession::SetEnvironment(const QString& name, const QString& value) {
    overrides_.insert(name, value);
}

qint64 XSession::ProgramPid() const {
    return program_ ? program_->processId() : 0;
}

bool XSession::ProgramRunning() const {
    return program_ && program_->state() != QProcess::NotRunning;
}

bool XSession::WaitForProgramEnd(int ms) {
    return !program_ || program_->waitForFinished(ms);
}

int XSession::ProgramExitCode() const {
    // A session that has launched nothing also gives -1.
    if (!program_ || program_->state() != QProcess::NotRunning ||
        program_->exitStatus() != QProcess::NormalExit)
        return -1;
    return program_->exitCode();
}

// Gets the machine's environment and not overrides_, which are for the program under test. A
// command that fails to start gives an empty string; one that outlasts ms gives what it had
// written so far, and is killed as p goes out of scope.
QString XSession::Run(const QString& program, const QStringList& args, int ms) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(ms);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList XSession::Windows(const QString& titlePattern) {
    const QString out =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), titlePattern});
    // xdotool prints one decimal id a line, so "4194311\n4194320\n" gives two ids; skipping empty
    // parts drops the piece after the last newline.
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString XSession::Open(const QString& program, const QString& titlePattern) {
    if (!Ok() || !Launch(program))
        return {};
    return WaitForWindow(titlePattern);
}

QString XSession::WaitForWindow(const QString& titlePattern, int ms) {
    QElapsedTimer waited;
    waited.start();
    // The test at the bottom makes at least one search, even with ms at 0. The bound is looked at
    // only between searches, so a slow one can overrun it.
    do {
        const QStringList ids = Windows(titlePattern);
        if (!ids.isEmpty())
            return ids.last();
        Pause(50);
    } while (waited.elapsed() < ms);
    return {};
}

// Take `before` from Windows() with the same pattern, ahead of the action that should open the
// window; taken later, it could already hold the new id and the wait would run out.
QString XSession::WaitForNewWindow(const QString& titlePattern, const QStringList& before, int ms) {
    QElapsedTimer waited;
    waited.start();
    do {
        for (const QString& id : Windows(titlePattern))
            if (!before.contains(id))
                return id;
        Pause(50);
    } while (waited.elapsed() < ms);
    return {};
}

bool XSession::WaitForNoWindow(const QString& titlePattern, int ms) {
    QElapsedTimer waited;
    waited.start();
    do {
        if (Windows(titlePattern).isEmpty())
            return true;
        Pause(50);
    } while (waited.elapsed() < ms);
    return false;
}

QRect XSession::WindowGeometry(const QString& id) {
    const QString out = Run(QStringLiteral("xdotool"),
                            {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    int x = 0, y = 0, w = 0, h = 0;
    // The output is lines such as "X=10" and "WIDTH=640". Lines without exactly one "=" are
    // skipped and other keys ignored, so a failed query leaves every value 0 and gives an empty
    // rectangle.
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const auto kv = line.split(QLatin1Char('='));
        if (kv.size() != 2)
            continue;
        const int v = kv[1].toInt();
        if (kv[0] == QLatin1String("X"))
            x = v;
        else if (kv[0] == QLatin1String("Y"))
            y = v;
        else if (kv[0] == QLatin1String("WIDTH"))
            w = v;
        else if (kv[0] == QLatin1String("HEIGHT"))
            h = v;
    }
    return QRect(x, y, w, h);
}

// xdotool ends by syncing with the server, so what it sent has been taken when it ends.
void XSession::Drive(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("xdotool"), args);
    // A start that failed, a timeout, a crash and a non-zero exit all count as not done.
    // ADD_FAILURE does not stop the test, so the caller's next steps still run.
    const bool done =
        p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!done)
        ADD_FAILURE() << "xdotool " << args.join(QLatin1Char(' ')).toStdString() << " was not done";
}

void XSession::Click(int x, int y) {
    // Move and click go in one xdotool command, so the pointer is in place before the button goes
    // down. The coordinates are the screen's, not a window's.
    Drive({QStringLiteral("mousemove"), QString::number(x), QString::number(y),
           QStringLiteral("click"), QStringLiteral("1")});
}

void XSession::ClickTwips(const QRect& window, float left, float top, float width, float height) {
    // The centre is worked out in twips and converted once: left 300 and width 900 give 750 twips,
    // which then become pixels and are added to the window's corner.
    Click(window.x() + plat::TwipsToWholePixels(left + width / 2),
          window.y() + plat::TwipsToWholePixels(top + height / 2));
}

void XSession::Type(const QString& text) {
    // No window is named, so the keys go to whichever has the focus; without a window manager,
    // call Focus first.
    Drive({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void XSession::Key(const QString& keys) {
    Drive({QStringLiteral("key"), keys});
}

bool XSession::CloseWindow(const QString& id) {
    xcb_connection_t* c = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even when it fails, and that too has to be released.
        xcb_disconnect(c);
        return false;
    }
    const auto atom = [c](const char* name) { return InternAtom(c, name); };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the server treat the data as five 32-bit values, which is how data32 fills
    // them.
    message.format = 32;
    message.window = id.toUInt();
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The check is a round trip: the server has read the request, and the window was there,
    // before the connection goes. A request sent just before a hang-up may be dropped unread.
    const bool sent = SendChecked(c, message.window, XCB_EVENT_MASK_NO_EVENT, message);
    xcb_disconnect(c);
    // True says only that the server accepted the message; the program may still ask something or
    // stay open, so follow with WaitForNoWindow to see it gone.
    return sent;
}

bool XSession::AskForStates(const QString& id, const QStringList& states) {
    xcb_connection_t* c = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    // Sent to the root window, where the manager hears it, from a client of the normal kind
    // (source 1).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id.toUInt();
    message.type = InternAtom(c, "_NET_WM_STATE");
    message.data.data32[0] = 1; // _NET_WM_STATE_ADD
    // The message has room for two states, in data32[1] and data32[2], so further ones are
    // ignored. With one state the second slot keeps its 0, meaning none; with two the data reads
    // 1, first, second, 1, 0.
    for (int i = 0; i < std::min<int>(static_cast<int>(states.size()), 2); ++i)
        message.data.data32[1 + i] = InternAtom(c, states[i].toLatin1().constData());
    message.data.data32[3] = 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The event reaches clients that selected either mask on the root, as a window manager does.
    // With no manager running the server still accepts it, so the result is true though nothing
    // changes.
    const bool sent = SendChecked(
        c, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        message);
    xcb_disconnect(c);
    return sent;
}

void XSession::Focus(const QString& id) {
    Drive({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
}

qint64 XSession::WindowPid(const QString& id) {
    // A window without a pid gives no number to parse, and toLongLong turns that into 0.
    return Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), id})
        .trimmed()
        .toLongLong();
}

QImage XSession::Screenshot() {
    QProcess p;
    // Not done through Run, which decodes the output as UTF-8 and would spoil the PNG's bytes.
    // When import fails or gives no picture, the result is a null image.
    p.start(QStringLiteral("import"),
            {QStringLiteral("-display"), display_, QStringLiteral("-window"),
             QStringLiteral("root"), QStringLiteral("png:-")});
    p.waitForFinished(15000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

bool XSession::WaitForScreen(const std::function<bool(const QImage&)>& shows, QImage* last,
                             int ms) {
    QElapsedTimer waited;
    waited.start();
    do {
        const QImage shot = Screenshot();
        // Stored before it is judged, so that after a timeout the caller can still look at the
        // last screen. It may be a null image, which `shows` itself is never given.
        if (last)
            *last = shot;
        if (!shot.isNull() && shows(shot))
            return true;
        Pause(50);
    } while (waited.elapsed() < ms);
    return false;
}

} // namespace support

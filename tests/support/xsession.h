// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace support {

// A private X server for one test, with the program under test started on it and driven
// with xdotool. The program runs without the right to set the clock and with no system
// bus to reach, so that not even a fault can move this machine's time. Everything it
// starts is ended by PID when the session ends. Every wait is for the condition a test
// checks, bounded generously, so that only a real fault reaches the bound; every request a
// test relies on has reached the server when the call returns (xdotool syncs as it ends).
class XSession {
  public:
    // Starts Xvfb on a free display, with a screen of that size ("1920x1080").
    explicit XSession(const QString& screen = QStringLiteral("1920x1080"));
    ~XSession();

    bool Ok() const { return !display_.isEmpty(); }
    QString Display() const { return display_; }

    // Starts a program on the display; returns false when it could not be started.
    bool Launch(const QString& program, const QStringList& args = {});
    // For the programs launched from now on: a variable of their environment, such as the
    // address of a private sound server or session bus, in place of the one they would get.
    void SetEnvironment(const QString& name, const QString& value);
    qint64 ProgramPid() const;
    bool ProgramRunning() const;
    // Waits until the program has ended by itself; returns whether it did.
    bool WaitForProgramEnd(int ms = 30000);
    // The status the program ended with; -1 while it runs or when a signal ended it.
    int ProgramExitCode() const;

    // The id of a visible window whose title matches, waiting up to ms; empty if none.
    QString WaitForWindow(const QString& titlePattern, int ms = 30000);
    // The id of a visible window whose title matches and that is not among `before`,
    // waiting up to ms; empty if none came.
    QString WaitForNewWindow(const QString& titlePattern, const QStringList& before,
                             int ms = 30000);
    // Starts a program on the display and waits for its window: the window's id, empty when
    // the display, the start or the window is missing.
    QString Open(const QString& program, const QString& titlePattern);
    // Visible windows whose title matches, now.
    QStringList Windows(const QString& titlePattern);
    // Waits until no visible window matches the pattern.
    bool WaitForNoWindow(const QString& titlePattern, int ms = 30000);
    QRect WindowGeometry(const QString& id);

    // The input below fails the test when xdotool could not do it.
    void Click(int x, int y);
    // Clicks the centre of a control placed in twips on a window at `window` (in pixels).
    void ClickTwips(const QRect& window, float left, float top, float width, float height);
    void Type(const QString& text);
    void Key(const QString& keys); // xdotool key names, e.g. "Return", "alt+r"
    // Asks the window to close, as a window manager's close button does; true once the
    // server has taken the request for a window that exists.
    bool CloseWindow(const QString& id);
    // Asks the window manager to add one or two states to a window's, as a pager or the
    // manager's own maximise button asks ("_NET_WM_STATE_MAXIMIZED_VERT"); true once the
    // server has taken the request.
    bool AskForStates(const QString& id, const QStringList& states);
    // Gives a window the keyboard focus, and waits until it has it; without a window
    // manager nothing else does.
    void Focus(const QString& id);
    // The process that owns a window, as the window says; 0 when it does not say.
    qint64 WindowPid(const QString& id);

    QImage Screenshot();
    // Takes screenshots until one shows what `shows` looks for, for up to ms; whether one
    // did. The last one taken is left in *last.
    bool WaitForScreen(const std::function<bool(const QImage&)>& shows, QImage* last = nullptr,
                       int ms = 30000);

    // Runs a command with DISPLAY set, returns its standard output.
    QString Run(const QString& program, const QStringList& args, int ms = 30000);

  private:
    void Drive(const QStringList& args);
    // Fails the test when the program last launched has crashed.
    void CheckNotCrashed();

    QString display_;
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> program_;
    QProcessEnvironment overrides_;
};

// Waits, pumping nothing, for ms milliseconds.
void Pause(int ms);

} // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace support {

// A private Wayland desktop for one test: weston on its headless backend, with its own
// socket in its own runtime folder, and a private session bus carrying an accessibility
// bus, through which the test reads labels and presses buttons (a headless compositor has
// no input devices to drive). The program under test speaks Wayland natively, logs its
// Wayland requests, runs without the right to set the clock and with no system bus.
// Everything started here is ended by PID when the session ends.
class WaylandSession {
  public:
    static constexpr int Width = 1280, Height = 720;

    WaylandSession();
    ~WaylandSession();
    bool Ok() const { return ok_; }

    bool Launch(const QString& program);
    bool ProgramRunning() const;
    // Waits until the program has ended by itself; returns whether it did, with status 0.
    bool WaitForCleanEnd(int ms);

    // The program's Wayland requests and events so far, one a line.
    QStringList WaylandLog() const;

    // Through the accessibility bus: the texts of the program's labels, and a press of its
    // push button so named ("" for its one button with no name), waiting up to `seconds`
    // for each answer of a program that answers late.
    QStringList Labels(const QString& application);
    bool Press(const QString& application, const QString& button, int seconds);

  private:
    std::unique_ptr<QProcess> Start(const QString& program, const QStringList& args);
    QProcessEnvironment Environment() const;

    QTemporaryDir runtime_;
    QString busAddress_;
    bool ok_ = false;
    // Ended in the reverse order of their start.
    std::vector<std::unique_ptr<QProcess>> servers_;
    std::unique_ptr<QProcess> program_;
};

} // namespace support

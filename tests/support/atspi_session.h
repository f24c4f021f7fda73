// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/session_bus.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace support {

class XSession;

// A private session bus with the accessibility bus beside it, for one test, so that a
// program's accessibility tree is read over AT-SPI as a screen reader reads it, without
// reaching the machine's own session bus. Everything it starts is ended by PID.
class AtSpiSession {
  public:
    explicit AtSpiSession(const QString& display);
    ~AtSpiSession();

    bool Ok() const { return ok_; }
    // The session bus, for the program under test.
    QString Address() const { return bus_.Address(); }
    // Has the programs `x` starts from now on use this session bus, with Qt's accessibility
    // on whether or not a screen reader has turned it on.
    void Serve(XSession& x) const;
    // The tree of the running application of that name, one object a line: two blanks
    // of indent a level, the role, " | ", the name (line breaks written as "\n"). Waits
    // up to ms for the application's window to appear; empty if it never does.
    QStringList Tree(const QString& application, int ms = 30000);
    // The same, each object that has a place on the screen followed by
    // " | screen X Y W H | window X Y W H": its extents on the screen and in its window.
    QStringList TreeWithExtents(const QString& application, int ms = 30000);

  private:
    QStringList Read(const QStringList& args, int ms);
    QString display_;
    QTemporaryDir runtime_;
    PrivateSessionBus bus_;
    std::unique_ptr<QProcess> launcher_;
    bool ok_ = false;
};

} // namespace support

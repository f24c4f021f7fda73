// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/window_manager.h"

#include "tests/support/confined_start.h"
#include "tests/support/eventually.h"

#include <QProcessEnvironment>

namespace support {

WindowManager::WindowManager(XSession& x) {
    if (!x.Ok() || !home_.isValid())
        return;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    env.insert(QStringLiteral("HOME"), home_.path());
    openbox_.setStandardOutputFile(QProcess::nullDevice());
    openbox_.setStandardErrorFile(QProcess::nullDevice());
    if (!StartConfined(openbox_, QStringLiteral("openbox"), {}, env))
        return;
    // A window manager names its check window on the root window once it manages the screen.
    ok_ = Eventually([&] {
        return x
            .Run(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id"));
    });
}

WindowManager::~WindowManager() {
    if (openbox_.state() != QProcess::NotRunning)
        EndByPid(openbox_);
}

} // namespace support

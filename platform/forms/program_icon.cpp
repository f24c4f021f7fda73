// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/program_icon.h"

#include <QApplication>
#include <QIcon>

namespace plat::detail {

// Gives the application the SVG resource that bears its name as window icon, unless one is already
// set.
void ShowProgramIcon() {
    if (!QApplication::windowIcon().isNull())
        return;
    QApplication::setWindowIcon(
        QIcon(QStringLiteral(":/icone/%1.svg").arg(QApplication::applicationName())));
}

} // namespace plat::detail

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/program_icon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace plat::detail {

void ShowProgramIcon() {
    if (!QApplication::windowIcon().isNull())
        return;
    // A program built without its icon (a test, a benchmark) keeps the display's default,
    // rather than asking the picture reader for a file that is not there.
    const QString icon = QStringLiteral(":/icone/%1.svg").arg(QApplication::applicationName());
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

} // namespace plat::detail

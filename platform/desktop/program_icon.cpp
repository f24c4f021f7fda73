// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/program_icon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace plat::detail {

void ShowProgramIcon() {
    if (!QApplication::windowIcon().isNull())
        return;
    // The icon's sizes, drawn at build time. A program built without its icon (a test, a
    // benchmark) finds none and keeps the display's default.
    const QDir drawn(QStringLiteral(":/icone/%1").arg(QApplication::applicationName()));
    QIcon icon;
    for (const QString& size : drawn.entryList(QDir::Files)) {
        // Read as PNG by Qt's own reader, which left to guess would load every image plugin.
        QImageReader reader(drawn.filePath(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

} // namespace plat::detail

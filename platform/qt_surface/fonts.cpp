// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_surface/fonts.h"

#include "platform/forms/units.h"

#include <QStringList>
#include <cmath>

namespace plat {

QString InstalledFamily(const std::string& designName) {
    if (designName == "Times New Roman")
        return QStringLiteral("Liberation Serif");
    if (designName == "Monotype Corsiva")
        return QStringLiteral("Z003");
    if (designName == "MS Sans Serif" || designName == "System" || designName == "Arial")
        return QStringLiteral("Liberation Sans");
    return QString::fromStdString(designName);
}

QFont MakeFont(const FontSpec& wanted) {
    QFont font(InstalledFamily(wanted.name));
    font.setFamilies(QStringList()
                     << InstalledFamily(wanted.name) << QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(PointsToPixels(wanted.size)))));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace plat

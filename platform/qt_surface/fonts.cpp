// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_surface/fonts.h"

#include "platform/forms/units.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace plat {

namespace {

const QString Fallback = QStringLiteral("DejaVu Sans");

// The face that Debian installs for each face the programs were drawn with.
struct Replacement {
    const char* design;
    const char* installed;
};
constexpr Replacement Replacements[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Monotype Corsiva", "Z003"},
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
};

QString Replaced(const std::string& designName) {
    for (const Replacement& r : Replacements)
        if (designName == r.design)
            return QString::fromLatin1(r.installed);
    return QString::fromStdString(designName);
}

} // namespace

void ResolveDesignFamilies() {
    // The installed families, without the foundry that names a family two foundries make
    // ("Z003 [urw]").
    QStringList installed = QFontDatabase::families();
    for (QString& family : installed)
        family = family.section(QStringLiteral(" ["), 0, 0);
    for (const Replacement& r : Replacements) {
        const QString design = QString::fromLatin1(r.design);
        const QString family = QString::fromLatin1(r.installed);
        QFont::removeSubstitutions(design);
        QFont::insertSubstitution(design, installed.contains(family) ? family : Fallback);
    }
}

QString InstalledFamily(const std::string& designName) {
    const QString replaced = Replaced(designName);
    // The toolkit keeps the families it was given in lower case: the name as Debian spells
    // it, or the fallback where that family was missing at start.
    const QStringList resolved = QFont::substitutes(QString::fromStdString(designName));
    if (resolved.isEmpty() || resolved.first().compare(replaced, Qt::CaseInsensitive) == 0)
        return replaced;
    return Fallback;
}

QFont MakeFont(const FontSpec& wanted) {
    QFont font(InstalledFamily(wanted.name));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(PointsToPixels(wanted.size)))));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace plat

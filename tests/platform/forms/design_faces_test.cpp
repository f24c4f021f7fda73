// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the programs were drawn with resolve, once, to one installed family each.
#include "platform/qt_surface/fonts.h"

#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(DesignFaces, EachResolvesToOneInstalledFamilyThatDrawsItsText) {
    plat::ResolveDesignFamilies();
    plat::ResolveDesignFamilies(); // once more, as a second program in one process would
    const struct {
        const char* design;
        const char* installed;
        bool bold, italic;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans", false, false},
        {"MS Sans Serif", "Liberation Sans", true, false},
        {"System", "Liberation Sans", true, false},
        {"Arial", "Liberation Sans", false, false},
        {"Times New Roman", "Liberation Serif", true, false},
        {"Monotype Corsiva", "Z003", false, true},
    };
    for (const auto& c : cases) {
        const QFont font =
            plat::MakeFont({.name = c.design, .size = 12, .bold = c.bold, .italic = c.italic});
        EXPECT_EQ(font.families(), QStringList{c.installed}) << c.design;
        // The face the text is drawn in is that family (from whichever foundry): none was
        // looked for and missed.
        EXPECT_EQ(QFontInfo(font).family().section(" [", 0, 0), c.installed) << c.design;
        EXPECT_EQ(QFont::substitutes(c.design), QStringList{QString(c.installed).toLower()})
            << c.design;
    }
}

} // namespace

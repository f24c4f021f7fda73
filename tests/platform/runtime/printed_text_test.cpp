// SPDX-License-Identifier: GPL-3.0-or-later
// Printed lines read as one text.
#include "platform/runtime/printed_text.h"

#include <gtest/gtest.h>

namespace {

// Each line loses its trailing blanks, so one of blanks alone counts as empty. Empty lines at
// either end vanish, a run of them inside leaves one, and blanks at a line's start stay.
TEST(PrintedText, LinesAreJoinedWithoutTrailingBlanksAndRunsOfEmptyLinesReadAsOne) {
    struct Case {
        std::vector<std::string> lines;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},
        {{"", "  ", ""}, ""},
        {{"", "", "   1    2 ", "   3 "}, "   1    2\n   3"},
        {{"nelle ", "di testo e ", "", "", "", "  Questo", ""}, "nelle\ndi testo e\n\n  Questo"},
        {{"città", "", "è"}, "città\n\nè"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::JoinPrintedLines(c.lines), c.text);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calendario.h"
#include "pandeo/engine/stampa_mese.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

namespace {

using Op = support::RecordingSurface::Op;

TEST(MonthPrinting, ClearsPrintsTwoEmptyLinesThenEveryDayAtItsColumnInBlack) {
    pandeo::Calendario calendario;
    const pandeo::MeseCalendario mese = calendario.componiMese(2, 2000);
    support::RecordingSurface superficie(8265, 8070);
    superficie.SetForeColor(plat::Colour{0, 0, 255}); // as the instructions leave it
    // Setting the colour above is recorded too, so the recording is emptied here: calls[0] has to
    // be the first call made by the printing itself.
    superficie.calls.clear();

    pandeo::stampaMese(superficie, mese);

    const auto& calls = superficie.calls;
    // One clear, one colour and two empty lines come before the days, one call for each: the 29
    // days of February 2000 make 33 calls. It is an ASSERT because the indices below would run
    // past a shorter recording.
    ASSERT_EQ(calls.size(), 4 + mese.caselle.size());
    EXPECT_EQ(calls[0].op, Op::ClearSurface);
    EXPECT_EQ(calls[1].op, Op::SetForeColor);
    EXPECT_EQ(calls[1].colour, (plat::Colour{0, 0, 0}));
    for (int i : {2, 3}) {
        EXPECT_EQ(calls[i].op, Op::PrintText);
        EXPECT_TRUE(calls[i].items.empty());
        EXPECT_TRUE(calls[i].endOfLine);
    }
    for (std::size_t i = 0; i < mese.caselle.size(); ++i) {
        const auto& call = calls[4 + i];
        SCOPED_TRACE(testing::Message() << "day " << i + 1);
        ASSERT_EQ(call.op, Op::PrintText);
        EXPECT_FALSE(call.endOfLine);
        EXPECT_EQ(call.colour, (plat::Colour{0, 0, 0}));
        ASSERT_EQ(call.items.size(), 2u);
        EXPECT_EQ(std::get<plat::Tab>(call.items[0]).column, mese.caselle[i].colonna);
        // The day is held as a double after its Tab; std::get throws on another alternative, so
        // the kinds of the items are checked along with their values.
        EXPECT_EQ(std::get<double>(call.items[1]), double(i + 1));
    }
}

} // namespace

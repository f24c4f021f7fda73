// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/conversions.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// Holds the readers of dates and times written as text to tables of accepted and refused texts. A
// row of the table pairs a text with the values that ToDateTime and TimeValueOf must give; the
// test of DateValueOf walks the same rows and decides from the text whether a day is named. A
// refused text must raise TypeMismatch. The last test goes the other way round, writing values
// with DateTimeText and reading them back.
struct Accepted {
    const char* text;
    double value;     // ToDateTime
    double timeOfDay; // TimeValueOf
};

// Days come before months, and two-digit years turn over at 30: 29 is 2029, 30 is 1930. Before the
// epoch the time is subtracted, so 06:00 on 1/1/1800 is the day's serial minus 0.25, while its
// time of day stays 0.25.
const Accepted kAccepted[] = {
    {"07:30", TimeSerial(7, 30, 0), TimeSerial(7, 30, 0)},
    {"7:5", TimeSerial(7, 5, 0), TimeSerial(7, 5, 0)},
    {"10:3", TimeSerial(10, 3, 0), TimeSerial(10, 3, 0)},
    {"10:30:00", TimeSerial(10, 30, 0), TimeSerial(10, 30, 0)},
    {"10:30:0", TimeSerial(10, 30, 0), TimeSerial(10, 30, 0)},
    {" 23:59:59\t", TimeSerial(23, 59, 59), TimeSerial(23, 59, 59)},
    {"0:0", 0, 0},
    {"00:00:00", 0, 0},
    {"25/12/2000", DateSerial(2000, 12, 25), 0},
    {"25/12/00", DateSerial(2000, 12, 25), 0},
    {"1/1/29", DateSerial(2029, 1, 1), 0},
    {"1/1/30", DateSerial(1930, 1, 1), 0},
    {"31/12/99", DateSerial(1999, 12, 31), 0},
    {"31-12-1999", DateSerial(1999, 12, 31), 0},
    {"29.2.2000", DateSerial(2000, 2, 29), 0},
    {"1/1/100", DateSerial(100, 1, 1), 0},
    {"31/12/9999", DateSerial(9999, 12, 31), 0},
    {"25/12/2000 10:30", DateSerial(2000, 12, 25) + TimeSerial(10, 30, 0), TimeSerial(10, 30, 0)},
    {" 25/12/2000   7:05:09 ", DateSerial(2000, 12, 25) + TimeSerial(7, 5, 9), TimeSerial(7, 5, 9)},
    {"1/1/1800 06:00", DateSerial(1800, 1, 1) - 0.25, 0.25},
};

TEST(DateTexts, AcceptedTexts) {
    for (const auto& c : kAccepted) {
        EXPECT_TRUE(IsDateText(Variant(c.text))) << c.text;
        // The comparison is exact, so a new row needs the very double the reader yields, built
        // from DateSerial and TimeSerial as the others are.
        EXPECT_EQ(ToDateTime(Variant(c.text)).value, c.value) << c.text;
        EXPECT_EQ(TimeValueOf(c.text).value, c.timeOfDay) << c.text;
    }
}

TEST(DateTexts, RefusedTexts) {
    // Near misses of the accepted forms: "10.30" has the dot of a date, "25/12-2000" mixes
    // separators, and "25/12/2000 10" has an hour without minutes.
    for (const char* text : {
             "",
             "   ",
             "2",
             "10",
             "2000",
             "25:00",
             "24:00",
             "10:60",
             "10:30:60",
             "10:",
             "10:30:",
             ":30",
             "1:2:3:4",
             "123:00",
             "10.30",
             "-1:00",
             "10 : 30",
             "abc",
             "31/02/2000",
             "29/02/1900",
             "0/1/2000",
             "1/13/2000",
             "1/0/2000",
             "25/12",
             "25/12/",
             "25/12-2000",
             "1/1/5",
             "1/1/0099",
             "1/1/99999",
             "25/12/2000 10",
             "25/12/2000x",
             "10:30 25/12/2000",
             "25/12/200010:30",
             "25/12/2000 10:30 x",
         }) {
        EXPECT_FALSE(IsDateText(Variant(text))) << '"' << text << '"';
        EXPECT_TRUE(FailsWith(ErrorCode::TypeMismatch, [&] { ToDateTime(Variant(text)); }))
            << '"' << text << '"';
        EXPECT_TRUE(FailsWith(ErrorCode::TypeMismatch, [&] { TimeValueOf(text); }))
            << '"' << text << '"';
    }
}

// A day must be named: a time alone, which ToDateTime reads, is no date here.
TEST(DateTexts, DateValueOfWantsADay) {
    for (const auto& c : kAccepted) {
        const std::string text = c.text;
        // A colon without any date separator marks a time alone; "25/12/2000 10:30" has both and
        // goes to the other branch.
        if (text.find(':') != std::string::npos && text.find_first_of("/-.") == std::string::npos) {
            EXPECT_TRUE(FailsWith(ErrorCode::TypeMismatch, [&] { DateValueOf(text); })) << text;
        } else {
            // The whole value is expected, so DateValueOf keeps a time written after the day.
            EXPECT_EQ(DateValueOf(text).value, c.value) << text;
        }
    }
    for (const char* text : {"", "abc", "2000", "31/02/2000", "25/12/2000 10"}) {
        EXPECT_TRUE(FailsWith(ErrorCode::TypeMismatch, [&] { DateValueOf(text); })) << text;
    }
}

TEST(DateTexts, NonTextsPassAsTheyAre) {
    EXPECT_EQ(ToDateTime(Variant(2.5)).value, 2.5);
    EXPECT_EQ(ToDateTime(Variant(DateTime{36526.25})).value, 36526.25);
    EXPECT_EQ(ToDateTime(Variant()).value, 0);
    EXPECT_TRUE(IsDateText(Variant(DateTime{0.5})));
    // A plain number is no date text, though ToDateTime takes one; a false answer here does not
    // mean that ToDateTime fails.
    EXPECT_FALSE(IsDateText(Variant(0.5)));
    EXPECT_FALSE(IsDateText(Variant()));
}

TEST(DateTexts, WrittenTextsReadBack) {
    // Whole seconds only, since the written text has no smaller unit and a finer value would not
    // read back equal.
    for (double v :
         {0.0, TimeSerial(9, 5, 7), 36526.0, DateSerial(2024, 3, 15) + TimeSerial(7, 5, 9),
          DateSerial(1800, 1, 1) - TimeSerial(6, 0, 0)}) {
        const std::string text = DateTimeText(DateTime{v});
        EXPECT_EQ(ToDateTime(Variant(text)).value, v) << text;
    }
}

} // namespace
} // namespace plat

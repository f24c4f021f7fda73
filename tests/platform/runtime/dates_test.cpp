// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/conversions.h"

#include <gtest/gtest.h>
#include <limits>

namespace plat {
namespace {

TEST(DateSerial, CountsDaysFromTheEpoch) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(DateSerial(1899, 12, 29), -1);
    EXPECT_EQ(DateSerial(1900, 1, 1), 2);
    EXPECT_EQ(DateSerial(1900, 3, 1), 61); // 1900 is no leap year
    EXPECT_EQ(DateSerial(2000, 1, 1), 36526);
    EXPECT_EQ(DateSerial(2024, 3, 15), 45366);
    EXPECT_EQ(DateSerial(1582, 10, 15), -115858);
    EXPECT_EQ(DateSerial(100, 1, 1), -657434);
    EXPECT_EQ(DateSerial(9999, 12, 31), 2958465);
    // Fields beyond their range carry.
    EXPECT_EQ(DateSerial(2000, 13, 1), DateSerial(2001, 1, 1));
    EXPECT_EQ(DateSerial(2000, 0, 1), DateSerial(1999, 12, 1));
    EXPECT_EQ(DateSerial(2000, 3, 0), DateSerial(2000, 2, 29));
    EXPECT_EQ(DateSerial(2000, 1, 32), DateSerial(2000, 2, 1));
}

TEST(DateParts, SplitDayAndTimeOfDay) {
    struct Case {
        double v;
        CivilDate date;
        TimeOfDay time;
    };
    const Case cases[] = {
        {0, {1899, 12, 30}, {0, 0, 0}},
        {36526.5, {2000, 1, 1}, {12, 0, 0}},
        {TimeSerial(7, 30, 1), {1899, 12, 30}, {7, 30, 1}},
        {DateSerial(2024, 3, 15) + TimeSerial(23, 59, 59), {2024, 3, 15}, {23, 59, 59}},
        // Before the epoch the fraction is the time of day all the same.
        {-1.25, {1899, 12, 29}, {6, 0, 0}},
        {-0.75, {1899, 12, 30}, {18, 0, 0}},
        // Rounded to the second; 24:00:00 is the next midnight.
        {36526 + 86399.6 / 86400, {2000, 1, 2}, {0, 0, 0}},
        {-1 - 86399.6 / 86400, {1899, 12, 30}, {0, 0, 0}},
        {36526 + 0.4 / 86400, {2000, 1, 1}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const CivilDate d = DatePart(DateTime{c.v});
        const TimeOfDay t = TimePart(DateTime{c.v});
        EXPECT_EQ(std::tie(d.year, d.month, d.day), std::tie(c.date.year, c.date.month, c.date.day))
            << c.v;
        EXPECT_EQ(std::tie(t.hour, t.minute, t.second),
                  std::tie(c.time.hour, c.time.minute, c.time.second))
            << c.v;
    }
}

TEST(DateParts, OverflowOutsideTheYears100To9999) {
    for (double v : {DateSerial(99, 12, 31), DateSerial(10000, 1, 1), 1e300,
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [v] { DatePart(DateTime{v}); })) << v;
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [v] { DateTimeText(DateTime{v}); })) << v;
    }
}

TEST(DateTimeText, TimeAloneDateAloneOrBoth) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},
        {TimeSerial(9, 5, 7), "09:05:07"},
        {TimeSerial(23, 59, 59), "23:59:59"},
        {86399.7 / 86400, "00:00:00"},
        {36526, "01/01/2000"},
        {36526.5, "01/01/2000 12:00:00"},
        {DateSerial(2024, 3, 15) + TimeSerial(7, 5, 9), "15/03/2024 07:05:09"},
        {36526 + 86399.7 / 86400, "02/01/2000"},
        {-1.25, "29/12/1899 06:00:00"},
        {-0.25, "06:00:00"},
        {DateSerial(100, 1, 1), "01/01/0100"},
    };
    for (const auto& [v, text] : cases) {
        EXPECT_EQ(DateTimeText(DateTime{v}), text) << v;
    }
}

TEST(ShortDateText, TwoDigitsEachWithoutTheTime) {
    const std::pair<double, const char*> cases[] = {
        {DateSerial(2026, 12, 22), "22/12/26"},
        {DateSerial(2000, 1, 1) + TimeSerial(23, 59, 59), "01/01/00"},
        {DateSerial(1999, 3, 5), "05/03/99"},
        {DateSerial(2009, 10, 31), "31/10/09"},
        {-1.25, "29/12/99"},
    };
    for (const auto& [v, text] : cases) {
        EXPECT_EQ(ShortDateText(DateTime{v}), text) << v;
    }
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { ShortDateText(DateTime{1e300}); }));
}

TEST(DaysBetween, CountsMidnights) {
    struct Case {
        double from, to;
        int days;
    };
    const Case cases[] = {
        {DateSerial(2024, 3, 15) + 0.99, DateSerial(2024, 3, 15), 0},
        {DateSerial(2000, 1, 31) + TimeSerial(23, 59, 0),
         DateSerial(2000, 2, 1) + TimeSerial(0, 1, 0), 1},
        {DateSerial(1999, 12, 31), DateSerial(2000, 1, 1), 1},
        {DateSerial(2000, 2, 28), DateSerial(2000, 3, 1), 2},
        {DateSerial(1900, 2, 28), DateSerial(1900, 3, 1), 1},
        {DateSerial(2024, 3, 15) + 0.5, DateSerial(2024, 3, 3), -12},
        {DateSerial(2024, 3, 15), DateSerial(2025, 3, 15), 365},
        {DateSerial(2023, 3, 15), DateSerial(2024, 3, 15), 366},
        {DateSerial(1582, 10, 15), DateSerial(4902, 12, 31), 1212682},
        // Across the epoch, where the fraction counts the other way.
        {-1.75, 0.25, 1},
        {-1.25, 1.5, 2},
        {-0.75, 0.75, 0},
        {0.5, -2.5, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaysBetween(DateTime{c.from}, DateTime{c.to}), c.days)
            << c.from << " -> " << c.to;
    }
}

TEST(DaysBetween, OverflowsBeyond32Bits) {
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { DaysBetween(DateTime{0}, DateTime{1e12}); }));
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] {
        DaysBetween(DateTime{0}, DateTime{std::numeric_limits<double>::quiet_NaN()});
    }));
}

} // namespace
} // namespace plat

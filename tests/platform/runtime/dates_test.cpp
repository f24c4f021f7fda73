// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/conversions.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace plat {
namespace {

// Checks the arithmetic of dates kept as one double, from building it out of fields to splitting
// it, writing it as text and counting days between two. The whole part counts days from 30
// December 1899 and the fraction is the time of day, which before that epoch is counted away from
// zero: -1.25 is 06:00 on 29 December 1899. Years run from 100 to 9999, and results outside them
// must raise Overflow. The tests are mostly tables of cases, with the value or row printed on a
// mismatch.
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
    // Month 0 is the December before, and day 0 the last day of the month before.
    EXPECT_EQ(DateSerial(2000, 0, 1), DateSerial(1999, 12, 1));
    EXPECT_EQ(DateSerial(2000, 3, 0), DateSerial(2000, 2, 29));
    EXPECT_EQ(DateSerial(2000, 1, 32), DateSerial(2000, 2, 1));
}

// Carries reach into the range from outside it and out of it from inside; anything that
// lands outside the years 100 to 9999, however far, fails without wrapping around.
TEST(DateSerial, FailsWithOverflowOutsideTheYears100To9999) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int year, month, day;
        std::optional<double> serial; // nothing: Overflow
    };
    // The limits are tested on the result, not on the fields. Year 1 with month 1189 is 1188
    // months, or 99 years, after January of year 1, which is January 100. Day 3615900 counted from
    // 1 January 100 is -657434 + 3615899 = 2958465, the last day allowed, and one more fails. Year
    // 65636 is 65536 + 100, so it would pass as year 100 if cut to 16 bits.
    const Case cases[] = {
        {100, 1, 1, -657434},
        {99, 12, 31, std::nullopt},
        {100, 1, 0, std::nullopt},
        {99, 13, 1, -657434},
        {1, 1189, 1, -657434},
        {100, 1, 3615900, 2958465},
        {100, 1, 3615901, std::nullopt},
        {9999, 12, 31, 2958465},
        {10000, 1, 1, std::nullopt},
        {9999, 13, 1, std::nullopt},
        {9999, 12, 32, std::nullopt},
        {10000, 1, 0, 2958465},
        {32767, 1, 1, std::nullopt},
        {32768, 1, 1, std::nullopt},
        {65636, 1, 1, std::nullopt},
        {-32768, 1, 1, std::nullopt},
        {kMax, 1, 1, std::nullopt},
        {kMin, 1, 1, std::nullopt},
        {2000, kMax, 1, std::nullopt},
        {2000, kMin, 1, std::nullopt},
        {2000, 1, kMax, std::nullopt},
        {2000, 1, kMin, std::nullopt},
        {kMax, kMax, kMax, std::nullopt},
        {kMin, kMin, kMin, std::nullopt},
        {kMax, kMin, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string where =
            std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
        if (c.serial) {
            EXPECT_EQ(DateSerial(c.year, c.month, c.day), *c.serial) << where;
        } else {
            EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [&] { DateSerial(c.year, c.month, c.day); }))
                << where;
        }
    }
}

TEST(TimeSerial, CarriesAsFarAsADateTimeReaches) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int hour, minute, second;
        std::optional<double> serial; // nothing: Overflow
    };
    // The total decides here as well: the largest int in minutes is about 1.49 million days and
    // fits, but in hours it is about 89 million days and fails. The hour limits are days times 24:
    // 2958466 * 24 = 71003184 is the first hour too late, and -657434 * 24 = -15778416 the
    // earliest allowed.
    const Case cases[] = {
        {23, 59, 59, 86399 / 86400.0},
        {24, 0, 0, 1},
        {-1, 0, 0, -1 / 24.0},
        {0, kMax, 0, kMax / 1440.0},
        {0, 0, kMin, kMin / 86400.0},
        // The last second of 31 December 9999, and the first of 1 January 100.
        {71003183, 59, 59, 2958466 - 1 / 86400.0},
        {71003184, 0, 0, std::nullopt},
        {-15778416, 0, 0, -657434},
        {-15778416, 0, -1, std::nullopt},
        {kMax, 0, 0, std::nullopt},
        {kMin, 0, 0, std::nullopt},
        {kMax, kMax, kMax, std::nullopt},
        {kMin, kMin, kMin, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                                  std::to_string(c.second);
        if (c.serial) {
            // Compared within a few units in the last place, because the expected values come from
            // divisions of their own that may round differently.
            EXPECT_DOUBLE_EQ(TimeSerial(c.hour, c.minute, c.second), *c.serial) << where;
        } else {
            EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [&] {
                TimeSerial(c.hour, c.minute, c.second);
            })) << where;
        }
    }
}

TEST(DateParts, SplitDayAndTimeOfDay) {
    struct Case {
        double v;
        CivilDate date;
        TimeOfDay time;
    };
    // The whole part is cut towards zero, so -0.75 is still day 0, at 18:00. Rounding up to
    // midnight moves on to the later day even for negative values: -1 - 86399.6 / 86400 is the end
    // of 29 December and becomes 30 December, whereas rounding the number itself would give -2,
    // which is 28 December.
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
        // Both parts are taken from the same value and must round alike; otherwise a time rounded
        // up to 00:00:00 would be paired with the day that has just ended.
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
    // One day beyond either end, a number too large for any integer type, and NaN, which compares
    // false with both limits and so slips through a check that only asks whether the value is too
    // small or too large.
    for (double v : {DateSerial(100, 1, 1) - 1, DateSerial(9999, 12, 31) + 1, 1e300,
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [v] { DatePart(DateTime{v}); })) << v;
        EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [v] { DateTimeText(DateTime{v}); })) << v;
    }
}

TEST(DateTimeText, TimeAloneDateAloneOrBoth) {
    // The date is left out on day 0 and the time at midnight, so 0 itself gives the time alone.
    // The time is rounded first: late on 1 January 2000 it becomes "02/01/2000" with no time, but
    // on day 0 it stays "00:00:00" without naming the next day. -0.25 also has whole part 0 and is
    // written as a time.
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
    // The century is lost: -1.25 falls in 1899 and ends in "99" just as 1999 does. A time of
    // 23:59:59 does not push the day on.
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
    // The times of day play no part: two minutes across midnight count as 1, and a whole part of a
    // day within one date as 0. Whole parts are cut towards zero, so -1.75 to 0.25 goes from day
    // -1 to day 0 and gives 1, where rounding down would give 2.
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
    // C++ leaves the conversion of NaN to an integer undefined, so it has to be refused before the
    // count is converted.
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] {
        DaysBetween(DateTime{0}, DateTime{std::numeric_limits<double>::quiet_NaN()});
    }));
}

} // namespace
} // namespace plat

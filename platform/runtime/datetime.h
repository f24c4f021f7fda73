// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace plat {

// A date-time: days since 30 December 1899 plus the fraction of the day.
// A time alone has whole part 0.
struct DateTime {
    double value = 0.0;
    friend bool operator==(DateTime, DateTime) = default;
};

struct CivilDate {
    int year;
    int month; // 1..12
    int day;   // 1..31
};

struct TimeOfDay {
    int hour;   // 0..23
    int minute; // 0..59
    int second; // 0..59
};

// Whole days since 30 December 1899 for a proleptic Gregorian date. A month beyond 1..12
// carries into the year, a day beyond the month into the following months. A date that
// lands outside the years 100 to 9999 fails with Overflow.
double DateSerial(int year, int month, int day);
// The fraction of a day for a time of day. Fields beyond their ranges carry (25:00:00 is
// a day and an hour); a time beyond the reach of a date-time, before 1 January 100 or
// after 31 December 9999, fails with Overflow.
double TimeSerial(int hour, int minute, int second);

// The date and time of day a date-time stands for. The day is the whole part towards
// zero; the time of day is the fraction's distance from it, as the serial encoding of
// dates before 1899 requires. The time is rounded to the nearest second; one that rounds
// up to 24:00:00 is midnight of the next day. A date outside the years 100 to 9999 (or
// not a number) fails with Overflow.
CivilDate DatePart(DateTime v);
TimeOfDay TimePart(DateTime v);

} // namespace plat

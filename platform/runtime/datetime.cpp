// SPDX-License-Identifier: GPL-3.0-or-later
#include "datetime.h"

#include "failure.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace plat {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kEpoch = std::chrono::year{1899} / std::chrono::December / 30;
constexpr int kSecondsPerDay = 86400;
// The days a date-time may stand on: 1 January 100 and 31 December 9999.
constexpr std::int64_t kFirstDay = -657434;
constexpr std::int64_t kLastDay = 2958465;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Days since 30 December 1899 of the 1st of a month of the proleptic Gregorian calendar,
// counted in 64 bits so that any 32-bit year stays exact: years of 400 (146097 days)
// from 1 March 2000, then the days of the year from March.
std::int64_t FirstOfMonth(std::int64_t year, std::int64_t month) {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t kMarch2000 = 36586; // 1 March 2000 since the epoch
    return (era - 5) * 146097 + dayOfEra + kMarch2000;
}

// The day and the second of the day that v stands for. A time that rounds up to 24:00:00
// belongs to the next day.
struct Moment {
    long day;
    int second;
};

Moment Split(DateTime v) {
    constexpr double first = kFirstDay;
    constexpr double last = kLastDay;
    if (!(v.value > first - 1 && v.value < last + 1)) {
        Raise(ErrorCode::Overflow);
    }
    const double whole = std::trunc(v.value);
    Moment m{static_cast<long>(whole),
             static_cast<int>(std::lround(std::fabs(v.value - whole) * kSecondsPerDay))};
    if (m.second == kSecondsPerDay) {
        m.second = 0;
        ++m.day;
    }
    if (m.day < first || m.day > last) {
        Raise(ErrorCode::Overflow);
    }
    return m;
}

} // namespace

double DateSerial(int year, int month, int day) {
    // Months beyond 1..12 carry into the year and days beyond the month into the next
    // months, so callers may step a date by adding to one field.
    const std::int64_t months = std::int64_t{year} * 12 + (std::int64_t{month} - 1);
    const std::int64_t wholeYears = FloorDiv(months, 12);
    const std::int64_t serial =
        FirstOfMonth(wholeYears, months - wholeYears * 12 + 1) + (std::int64_t{day} - 1);
    if (serial < kFirstDay || serial > kLastDay) {
        Raise(ErrorCode::Overflow);
    }
    return static_cast<double>(serial);
}

double TimeSerial(int hour, int minute, int second) {
    // Fields beyond their ranges carry, as far as a date-time reaches.
    const std::int64_t seconds =
        std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + std::int64_t{second};
    if (seconds < kFirstDay * kSecondsPerDay || seconds >= (kLastDay + 1) * kSecondsPerDay) {
        Raise(ErrorCode::Overflow);
    }
    return static_cast<double>(seconds) / kSecondsPerDay;
}

CivilDate DatePart(DateTime v) {
    const year_month_day date{kEpoch + days{Split(v).day}};
    return CivilDate{static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                     static_cast<int>(unsigned(date.day()))};
}

TimeOfDay TimePart(DateTime v) {
    const int s = Split(v).second;
    return TimeOfDay{s / 3600, s / 60 % 60, s % 60};
}

} // namespace plat

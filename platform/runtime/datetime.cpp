// SPDX-License-Identifier: GPL-3.0-or-later
#include "datetime.h"

#include "failure.h"

#include <chrono>
#include <cmath>

namespace plat {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kEpoch = std::chrono::year{1899} / std::chrono::December / 30;
constexpr int kSecondsPerDay = 86400;

sys_days DayOf(int year, int month, int day) {
    // Months beyond 1..12 carry into the year and days beyond the month into the next
    // months, so callers may step a date by adding to one field.
    const int months = year * 12 + (month - 1);
    const int wholeYears = months >= 0 ? months / 12 : (months - 11) / 12;
    const year_month_day first{
        std::chrono::year{wholeYears},
        std::chrono::month{static_cast<unsigned>(months - wholeYears * 12 + 1)},
        std::chrono::day{1}};
    return sys_days{first} + days{day - 1};
}

// The day and the second of the day that v stands for. A time that rounds up to 24:00:00
// belongs to the next day.
struct Moment {
    long day;
    int second;
};

Moment Split(DateTime v) {
    static const double first = DateSerial(100, 1, 1);
    static const double last = DateSerial(9999, 12, 31);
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
    return static_cast<double>((DayOf(year, month, day) - kEpoch).count());
}

double TimeSerial(int hour, int minute, int second) {
    return (hour * 3600 + minute * 60 + second) / static_cast<double>(kSecondsPerDay);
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

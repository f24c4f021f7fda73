// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions.h"
#include "failure.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace plat {

namespace {

// Writes date-times as Italian texts and counts the days between two of them. DatePart and
// TimePart do the splitting, the rounding to seconds and the range check, so the date and the time
// in one text come from the same rounded moment.
std::string DateText(CivilDate d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
    return buf;
}

std::string TimeText(TimeOfDay t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

} // namespace

std::string DateTimeText(DateTime v) {
    const TimeOfDay time = TimePart(v);
    if (std::trunc(v.value) == 0) {
        return TimeText(time); // a time alone stays one, even when it rounds up to midnight
    }
    const std::string date = DateText(DatePart(v));
    // 1.999999 rounds up to 24:00:00, so the time is midnight and the date already the next day:
    // "01/01/1900" alone.
    if (time.hour == 0 && time.minute == 0 && time.second == 0) {
        return date;
    }
    return date + " " + TimeText(time);
}

std::string ShortDateText(DateTime v) {
    const CivilDate d = DatePart(v);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d.day, d.month, d.year % 100);
    return buf;
}

std::int32_t DaysBetween(DateTime from, DateTime to) {
    const double days = std::trunc(to.value) - std::trunc(from.value);
    // The negated range also catches not-a-number, which fails both comparisons, before the cast.
    if (!(days >= std::numeric_limits<std::int32_t>::min() &&
          days <= std::numeric_limits<std::int32_t>::max())) {
        Raise(ErrorCode::Overflow);
    }
    return static_cast<std::int32_t>(days);
}

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_clock.h"

#include "failure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace plat {

// known_ forces the breakdown on the first call, since second_ starts at 0, which is itself a
// valid second. The nanoseconds come from the reading just taken, so two calls within one second
// share fields_ but still differ in their fraction.
SystemClock::LocalNow SystemClock::ReadLocal() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (!known_ || now.tv_sec != second_) {
        localtime_r(&now.tv_sec, &fields_);
        second_ = now.tv_sec;
        known_ = true;
    }
    return LocalNow{fields_, now.tv_nsec};
}

DateTime SystemClock::Now() {
    const LocalNow local = ReadLocal();
    const std::tm& t = local.fields;
    // A leap second (tm_sec 60) is folded into the last second of its minute.
    const double seconds =
        t.tm_hour * 3600 + t.tm_min * 60 + std::min(t.tm_sec, 59) + local.nanoseconds / 1e9;
    // The time of day is added as a fraction of a day: 06:00:00 is 21600 seconds, so 0.25.
    return DateTime{DateSerial(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) + seconds / 86400.0};
}

void SystemClock::SetTimeOfDay(int secondsSinceMidnight) {
    if (secondsSinceMidnight < 0 || secondsSinceMidnight >= 86400) {
        Raise(ErrorCode::Overflow);
    }
    std::tm target = ReadLocal().fields;
    // For example, 27015 splits into 7 hours, 450 % 60 = 30 minutes and 15 seconds.
    target.tm_hour = secondsSinceMidnight / 3600;
    target.tm_min = secondsSinceMidnight / 60 % 60;
    target.tm_sec = secondsSinceMidnight % 60;
    target.tm_isdst = -1; // the offset in force at that time of day, not the one now
    const std::time_t when = std::mktime(&target);
    if (when == -1) {
        Raise(ErrorCode::Unexpected, "Ora locale non rappresentabile");
    }
    const timespec value{when, 0};
    if (clock_settime(CLOCK_REALTIME, &value) != 0) {
        // Kept at once, because a later library call may overwrite errno.
        const int error = errno;
        if (error == EPERM) {
            Raise(ErrorCode::PermissionDenied);
        }
        Raise(ErrorCode::Unexpected, std::strerror(error));
    }
}

} // namespace plat

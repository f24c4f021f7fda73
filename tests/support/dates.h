// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/datetime.h"

namespace support {

// A moment as a test writes it: the day, and the time of day on it.
inline plat::DateTime DateAt(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0) {
    return plat::DateTime{plat::DateSerial(year, month, day) +
                          plat::TimeSerial(hour, minute, second)};
}

} // namespace support

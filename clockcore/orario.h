// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace clockcore {

// The time of day broken down. The three parts are whole numbers held in single
// precision, as the seconds since midnight they come from.
struct Orario {
    float Ore = 0;     // 0 to 23
    float Minuti = 0;  // 0 to 59
    float Secondi = 0; // 0 to 59
    friend bool operator==(const Orario&, const Orario&) = default;
};

// Breaks the seconds since midnight into hours, minutes and seconds, dropping any
// fraction of a second. The platform's single-precision clock reaches exactly 86400 in a
// day's last milliseconds; that reading has no time of day and gives nullopt, which the
// caller answers by reading the clock again.
std::optional<Orario> ScomponiSecondi(float s);

// The digital readout: each part as a blank and its digits, joined by ".": " 9. 5. 7".
std::string TestoLettura(const Orario& o);

// The time as a screen reader names the painted clock: two digits each, joined by ":",
// "09:05:07".
std::string TestoOrario(const Orario& o);

} // namespace clockcore

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <string>

namespace support {

// What the probes that may touch the clock answer before doing anything: they run only
// when the right to set the clock is surely absent.
inline constexpr int kMaySetTheClock = 3;
inline constexpr int kCannotTell = 5;

// 1 when CAP_SYS_TIME is among this process's effective capabilities, 0 when not, -1 when
// unknown.
inline int HasSysTime() {
    constexpr unsigned kCapSysTime = 25;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("CapEff:", 0) == 0) {
            const unsigned long long caps = std::stoull(line.substr(7), nullptr, 16);
            return static_cast<int>((caps >> kCapSysTime) & 1u);
        }
    }
    return -1;
}

} // namespace support

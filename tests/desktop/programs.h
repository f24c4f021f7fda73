// SPDX-License-Identifier: GPL-3.0-or-later
// The suite's programs where the build puts them (the <NAME>_PATH its CMakeLists defines
// from programs.txt), for the tests that run every one of them alike.
#pragma once

#include <ostream>

namespace desktoptest {

struct Program {
    const char* name;
    const char* path;
};

inline constexpr Program Programs[] = {
    {"velmo", VELMO_PATH},     {"pandeo", PANDEO_PATH},   {"lumaria", LUMARIA_PATH},
    {"dravino", DRAVINO_PATH}, {"sveglia", SVEGLIA_PATH},
};

inline void PrintTo(const Program& p, std::ostream* os) {
    *os << p.name;
}

} // namespace desktoptest

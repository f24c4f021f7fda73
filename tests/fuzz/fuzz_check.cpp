// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Broken(const std::string& what) {
    std::fprintf(stderr, "broken property: %s\n", what.c_str());
    // Nothing here relies on abort flushing: stderr is not fully buffered.
    std::abort();
}

} // namespace fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the real clock to be set to a time beyond the day and to the time of day it
// already shows, and reports how each refusal reads. It must only ever run without the
// right to set the clock, so it first makes sure of that and stops, having called
// nothing, when the right is still there.
#include "platform/runtime/failure.h"
#include "platform/runtime/system_clock.h"
#include "tests/support/sys_time_right.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kSetSucceeded = 4;

} // namespace

int main() {
    const int has = support::HasSysTime();
    if (has != 0) {
        std::printf("not run: %s\n", has > 0 ? "CAP_SYS_TIME held" : "capabilities unknown");
        return has > 0 ? support::kMaySetTheClock : support::kCannotTell;
    }
    plat::SystemClock clock;
    const double now = clock.Now().value;
    // The whole second already begun, so even a wrongly granted setting moves nothing
    // forward. A time beyond the day comes first: it must be refused before any call.
    const int seconds[] = {86400,
                           std::min(86399, static_cast<int>((now - std::floor(now)) * 86400.0))};
    for (int s : seconds) {
        try {
            clock.SetTimeOfDay(s);
            std::printf("set\n");
            return kSetSucceeded;
        } catch (const plat::Failure& failure) {
            std::printf("%d %s\n", static_cast<int>(failure.Code()),
                        plat::ErrorDescription(failure).c_str());
        }
    }
    return 0;
}

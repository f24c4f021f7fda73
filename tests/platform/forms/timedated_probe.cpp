// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the time-service clock to set the time of day given in seconds on its command line
// and reports how that went: "set", or the failure's code and description. It must only
// ever run without the right to set the clock, so that the request can only go to the time
// service of the bus it is pointed at; while it holds the right it stops, having called
// nothing.
#include "support/sys_time_right.h"
#include "platform/forms/timedated_clock.h"
#include "platform/runtime/failure.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

namespace {} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const int has = fakes::HasSysTime();
    if (has != 0) {
        std::printf("not run: %s\n", has > 0 ? "CAP_SYS_TIME held" : "capabilities unknown");
        return has > 0 ? fakes::kMaySetTheClock : fakes::kCannotTell;
    }
    QCoreApplication app(argc, argv);
    plat::TimedatedClock clock;
    try {
        clock.SetTimeOfDay(std::stoi(argv[1]));
        std::printf("set\n");
    } catch (const plat::Failure& failure) {
        std::printf("%d %s\n", static_cast<int>(failure.Code()),
                    plat::ErrorDescription(failure).c_str());
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the time-service clock to set the time of day given in seconds on its command line
// and reports how that went: "set", or the failure's code and description, whether it
// comes at once or once the service has answered. Any further seconds given are asked
// for, one at each tick of a short timer, while the first question waits for its answer;
// the probe then also tells whether its timer ticked while it waited. It must only ever
// run without the right to set the clock, so that the request can only go to the time
// service of the bus it is pointed at; while it holds the right it stops, having called
// nothing.
#include "platform/desktop/timedated_clock.h"
#include "platform/runtime/failure.h"
#include "tests/support/sys_time_right.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Report(const plat::Failure& failure) {
    std::printf("%d %s\n", static_cast<int>(failure.Code()),
                plat::ErrorDescription(failure).c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const int has = support::HasSysTime();
    if (has != 0) {
        std::printf("not run: %s\n", has > 0 ? "CAP_SYS_TIME held" : "capabilities unknown");
        return has > 0 ? support::kMaySetTheClock : support::kCannotTell;
    }
    QCoreApplication app(argc, argv);
    plat::TimedatedClock clock;
    bool refused = false;
    clock.TellLateRefusalsTo([&](const plat::Failure& failure) {
        refused = true;
        Report(failure);
    });
    try {
        clock.SetTimeOfDay(std::stoi(argv[1]));
    } catch (const plat::Failure& failure) {
        Report(failure);
        return 0;
    }
    std::vector<int> later;
    for (int i = 2; i < argc; ++i)
        later.push_back(std::stoi(argv[i]));
    std::size_t asked = 0;
    int ticksWhileWaiting = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (clock.SettingPending()) {
            ++ticksWhileWaiting;
            if (asked < later.size())
                clock.SetTimeOfDay(later[asked++]);
        } else {
            app.quit();
        }
    });
    tick.start(10);
    app.exec();
    if (!refused)
        std::printf("set\n");
    if (!later.empty())
        std::printf("ticked while waiting: %s\n", ticksWhileWaiting > 0 ? "yes" : "no");
    return 0;
}

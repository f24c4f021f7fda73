// SPDX-License-Identifier: GPL-3.0-or-later
// Runs ticks of velmo's window on test services, the clock moving a second a tick, each
// tick painted as the event loop paints it; for counting the instructions of a tick with
// its painting under callgrind (callgrind_form1.sh). Runs on the platform Qt is given
// (offscreen by default, so without the X server's share).
#include "platform/runtime/datetime.h"
#include "tests/support/test_services.h"
#include "velmo/app/co.h"
#include "velmo/app/form1.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// One tick and its painting: the function callgrind counts inside.
[[gnu::noinline]] void Tick(support::TestServices& svc, velmo::Form1& f) {
    svc.clock.Advance(1);
    f.Dispatch(f.Timer1.onTimer);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 300;
    support::TestServices svc;
    svc.clock.now = {plat::TimeSerial(9, 41, 7)};
    std::optional<velmo::CO> co;
    velmo::Form1 f(svc.services, [&]() -> velmo::CO& {
        co.emplace(svc.services);
        return *co;
    });
    f.Show();
    f.Timer1.SetEnabled(false);
    QTimer::singleShot(0, [&] {
        // The first tick draws the whole ring; those that follow are the steady ones.
        f.Dispatch(f.Timer1.onTimer);
        QCoreApplication::processEvents();
        for (int i = 0; i < ticks; ++i)
            Tick(svc, f);
        QCoreApplication::quit();
    });
    QApplication::exec();
    std::printf("%s after %d ticks\n", f.Label1.Caption().c_str(), ticks);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs ticks of dravino's window on test services, the clock moving 10 ms a tick through
// whole minutes, so that every second and its erasures come in their share; for counting
// the instructions of a tick with its painting and flushing under callgrind
// (callgrind_finestra.sh). Runs on the platform Qt is given (offscreen by default).
#include "alarm/digitale.h"
#include "platform/runtime/datetime.h"
#include "tests/support/test_services.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 6000;
    support::TestServices svc;
    svc.clock.now = {45000 + plat::TimeSerial(9, 5, 0)};
    allarme::Digitale f(svc.services, allarme::Dravino);
    f.Show();
    f.Timer1.SetEnabled(false);
    // Inside the event loop, as the program's ticks run: drawing is sent once a tick.
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < ticks; ++i) {
            svc.clock.Advance(0.01);
            f.Dispatch(f.Timer1.onTimer);
            QCoreApplication::processEvents();
        }
        QCoreApplication::quit();
    });
    QApplication::exec();
    std::printf("%s after %d ticks\n", f.Label2.Caption().c_str(), ticks);
}

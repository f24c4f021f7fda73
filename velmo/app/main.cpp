// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/program.h"
#include "platform/forms/qt_services.h"
#include "platform/runtime/lcg_random.h"
#include "velmo/app/co.h"
#include "velmo/app/form1.h"
#include "velmo/app/timedated_clock.h"

int main(int argc, char** argv) {
    plat::Program program(argc, argv, "velmo");
    // The program's own services but for the clock, which may ask the desktop's time
    // service when the program lacks the right to set the time itself.
    velmo::TimedatedClock clock;
    plat::QtDialogs dialogs;
    plat::QtLauncher launcher;
    plat::QtBeeper beeper;
    plat::LcgRandom random;
    plat::Services services{clock, dialogs, launcher, beeper, random};
    velmo::CO co(services);
    velmo::Form1 form(services, co);
    form.Show();
    return program.Run();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The outside alarm program that the alarm clock starts as "Sveglia.EXE".
#include "alarm/sveglia/sveglia.h"
#include "platform/forms/program.h"

int main(int argc, char** argv) {
    plat::Program program(argc, argv, "sveglia", plat::SettingTime::ByItself,
                          plat::Repainting::EverySecond);
    sveglia::Sveglia f(program.services());
    f.Show();
    return program.Run();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm program with its times cut to seconds, for the tests that wait for them: put
// off for 5 s, ringing for 8 s at most, a notification closed back after 3 s.
#include "alarm/sveglia/sveglia.h"
#include "alarm/sveglia/sveglia_layout.h"
#include "platform/forms/program.h"

int main(int argc, char** argv) {
    // Started as the real program starts, so that only the times differ.
    plat::Program program(argc, argv, "sveglia", plat::SettingTime::ByItself,
                          plat::Repainting::EverySecond);
    sveglia::SvegliaLayout layout = sveglia::LayoutSveglia();
    layout.Rimando.interval = 5000;
    layout.Limite.interval = 8000;
    layout.Avviso.interval = 3000;
    sveglia::Sveglia f(program.services(), layout);
    f.Show();
    return program.Run();
}

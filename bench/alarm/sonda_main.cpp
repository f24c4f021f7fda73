// SPDX-License-Identifier: GPL-3.0-or-later
// A build of the alarm clock with a probe on its tick, for the whole-program figures:
//   lumaria_sonda [SECONDS] / dravino_sonda [SECONDS]
// The window is the program's own; once a second it prints its ticks per second, averaged
// over the last SECONDS seconds (1 unless given).
#include "alarm/costruzione.h"
#include "alarm/digitale.h"
#include "platform/forms/program.h"
#include "sonda_tick.h"

#include <cstdlib>

int main(int argc, char** argv) {
    const int secondi = argc > 1 ? std::atoi(argv[1]) : 1;
    const allarme::Costruzione& costruzione = allarme::COSTRUZIONE;
    plat::Program program(argc, argv, costruzione.Nome);
    allarme::Digitale f(program.services(), costruzione);
    const allarme::SondaTick sonda(f.Timer1, secondi);
    f.Show();
    return program.Run();
}

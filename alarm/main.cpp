// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm clock: one window, built into two programs that differ only by the build
// description the target names (COSTRUZIONE).
#include "alarm/costruzione.h"
#include "alarm/digitale.h"
#include "platform/forms/program.h"

int main(int argc, char** argv) {
    const allarme::Costruzione& costruzione = allarme::COSTRUZIONE;
    plat::Program program(argc, argv, costruzione.Nome);
    allarme::Digitale f(program.services(), costruzione);
    f.Show();
    return program.Run();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/window/calcolatore.h"
#include "platform/forms/program.h"

// Runs one calculator window; the program is made first because the form uses its services.
int main(int argc, char** argv) {
    plat::Program program(argc, argv, "pandeo");
    pandeo::Calcolatore form(program.services());
    form.Show();
    return program.Run();
}

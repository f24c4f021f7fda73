// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/tastiera.h"
#include "pandeo/window/calcolatore.h"

namespace pandeo {

// Every key of the keypad goes to the calculator by the caption it shows; whatever the
// key leaves in the calculator's display is then shown on the readout. A key the
// calculator cannot carry out (an operand it cannot read, a result beyond a double) is
// told in a box, and the calculator goes on from the state the key left. The warning of
// a division by zero comes while the readout still shows the divisor.
void Calcolatore::Tasto(const plat::CommandButton& tasto) {
    services().Trap([&] {
        if (PremiTasto(calcolatrice_, tasto.Caption()))
            services().ShowMessage("Impossibile dividere per zero", plat::MessageStyle::Warning,
                                   "Calcolatrice");
    });
    Readout.SetCaption(calcolatrice_.Display);
}

void Calcolatore::Number_Click(int index) {
    Tasto(Number[index]);
}

void Calcolatore::Operator_Click(int index) {
    Tasto(Operator[index]);
}

void Calcolatore::Decimal_Click() {
    Tasto(Decimal);
}

void Calcolatore::Percent_Click() {
    Tasto(Percent);
}

// C starts the whole window over as at load, calculator and calendar's display alike; it
// asks for no message.
void Calcolatore::Cancel_Click() {
    (void)PremiTasto(calcolatrice_, Cancel.Caption());
    Form_Load();
}

void Calcolatore::CancelEntry_Click() {
    Tasto(CancelEntry);
}

} // namespace pandeo

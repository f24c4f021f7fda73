// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/window/calcolatore.h"

namespace pandeo {

// Every key of the keypad goes to the calculator by the caption it shows; whatever the
// key leaves in the calculator's display is then shown on the readout. A key the
// calculator cannot carry out (an operand it cannot read, a result beyond a double) is
// told in a box, and the calculator goes on from the state the key left.
void Calcolatore::Tasto(const std::function<void()>& tasto) {
    services().Trap(tasto);
    Readout.SetCaption(calcolatrice_.Display);
}

void Calcolatore::Number_Click(int index) {
    Tasto([&] { calcolatrice_.TastoCifra(Number[index].Caption()); });
}

// The warning comes while the readout still shows the divisor.
void Calcolatore::Operator_Click(int index) {
    Tasto([&] {
        if (calcolatrice_.TastoOperatore(Operator[index].Caption()))
            services().ShowMessage("Impossibile dividere per zero", plat::MessageStyle::Warning,
                                   "Calcolatrice");
    });
}

void Calcolatore::Decimal_Click() {
    Tasto([&] { calcolatrice_.TastoVirgola(); });
}

void Calcolatore::Percent_Click() {
    Tasto([&] { calcolatrice_.TastoPercento(); });
}

// C starts the whole window over as at load, calculator and calendar's display alike.
void Calcolatore::Cancel_Click() {
    calcolatrice_.TastoC();
    Form_Load();
}

void Calcolatore::CancelEntry_Click() {
    Tasto([&] { calcolatrice_.TastoCE(); });
}

} // namespace pandeo

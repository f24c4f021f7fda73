// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's ways to the window's handlers, and what screen readers call its controls.
#include "alarm/digitale.h"

namespace allarme {

void Digitale::Accessi() {
    // With no control focused, Enter or Space asks for the alarm time as a click on the
    // window does; Tab reaches the end button and "Rintocco", and back to the window.
    SetWindowTabStop();
    VELMO.SetTabStop(true);
    AddKeyRoutes({{.keys = {plat::EnterKey, plat::SpaceKey},
                   .focus = plat::FocusIn::TheWindow,
                   .handler = [this] { Form_Click(); }}});

    Fine.SetAccessibleName("Esci");
    Text1.SetAccessibleName("Messaggio della sveglia");
}

} // namespace allarme

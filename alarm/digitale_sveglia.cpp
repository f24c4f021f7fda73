// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm: set by a click on the window, checked by the tick before its beep.
#include "alarm/digitale.h"
#include "platform/runtime/conversions.h"

namespace allarme {

void Digitale::Form_Click() {
    OraSveglia = services().AskText("Immettere l'orario per la sveglia", "Sveglia", OraSveglia);
    if (OraSveglia.Text().empty())
        return;
    if (plat::IsDateText(OraSveglia)) {
        OraSveglia = plat::ToDateTime(OraSveglia);
        Text1.SetVisible(true);
        return;
    }
    // The answer stays as it was typed: no alarm can fire, and it comes back as the
    // default of the next question.
    services().ShowMessage("L'orario immesso non è valido.", plat::MessageStyle::Ok, "Sveglia");
}

void Digitale::ControllaSveglia() {
    // A date-time orders below any text, so an alarm not set never fires.
    const plat::Variant t = services().CurrentTime();
    if (t >= OraSveglia && Suonata == 0) {
        services().Beep();
        Text1.SetVisible(true);
        Text1.SetText("Sveglia alle " + plat::DateTimeText(services().CurrentTime()) +
                      " Sveglia !");
        Suonata = -1;
        // A failure to start it ends the tick with the message still shown; the alarm
        // stays fired until it is re-armed.
        services().StartProgram("Sveglia.EXE");
    } else if (t < OraSveglia) {
        Suonata = 0;
    }
}

} // namespace allarme

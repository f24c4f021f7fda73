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
    // One reading of the clock gives the day and the time of day alike, even at midnight.
    if (!Suonata.Scatta(OraSveglia, services().CurrentDateTime()))
        return;
    services().Beep();
    Text1.SetVisible(true);
    Text1.SetText("Sveglia alle " + plat::DateTimeText(services().CurrentTime()) + " Sveglia !");
    // A failure to start it ends the tick with the message still shown; the alarm has
    // fired for today all the same.
    services().StartProgram("Sveglia.EXE");
}

} // namespace allarme

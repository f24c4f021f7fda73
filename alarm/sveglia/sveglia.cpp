// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/sveglia/sveglia.h"

#include "alarm/sveglia/sveglia_layout.h"
#include "platform/runtime/conversions.h"

namespace sveglia {

// Rings until the user stops it: loading stamps the time, starts the sound and posts the
// notification. If the sound reports that it cannot be heard, a beep follows at once and the
// timer, disabled until then, repeats it. The button and the notification's action end in the same
// handler.
Sveglia::Sveglia(plat::Services& services) : Sveglia(services, LayoutSveglia()) {}

Sveglia::Sveglia(plat::Services& services, const SvegliaLayout& layout)
    : Form(services, layout.Finestra), Richiamo(*this, layout.Richiamo), Ora(*this, layout.Ora),
      Basta(*this, layout.Basta), Suono(*this, layout.Suono) {
    Suono.onTimer = [this] { Suono_Timer(); };
    Basta.onClick = [this] { Basta_Click(); };
}

void Sveglia::Form_Load() {
    Ora.SetCaption(plat::DateTimeText(services().CurrentTime()));
    services().StartAlarmSound([this] { Dispatch([this] { Suono_Inudibile(); }); });
    // The notification takes its text from Ora's caption, so that caption must be set first.
    services().Notify(Richiamo.Caption(), Ora.Caption(), "Basta",
                      [this] { Dispatch([this] { Basta_Click(); }); });
}

void Sveglia::Form_Activate() {
    CallAttention();
}

// No sound server, or no alarm in its sound theme: the beep takes over, the first at once.
void Sveglia::Suono_Inudibile() {
    services().Beep();
    Suono.SetEnabled(true);
}

void Sveglia::Suono_Timer() {
    services().Beep();
}

void Sveglia::Basta_Click() {
    services().StopAlarmSound();
    services().WithdrawNotification();
    services().EndProgram();
}

} // namespace sveglia

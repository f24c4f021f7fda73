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
      Basta(*this, layout.Basta), Rimanda(*this, layout.Rimanda), Suono(*this, layout.Suono),
      Rimando(*this, layout.Rimando), Limite(*this, layout.Limite), Avviso(*this, layout.Avviso) {
    Suono.onTimer = [this] { Suono_Timer(); };
    Basta.onClick = [this] { Basta_Click(); };
    Rimanda.onClick = [this] { Rimanda_Click(); };
    Rimando.onTimer = [this] { Rimando_Timer(); };
    Limite.onTimer = [this] { Limite_Timer(); };
    Avviso.onTimer = [this] { Avviso_Timer(); };
}

void Sveglia::Form_Load() {
    Ora.SetCaption(plat::DateTimeText(services().CurrentTime()));
    Suona();
}

void Sveglia::Form_Activate() {
    CallAttention();
}

void Sveglia::Suona() {
    services().StartAlarmSound([this] { Dispatch([this] { Suono_Inudibile(); }); });
    Avvisa(true);
    Limite.SetEnabled(true);
}

// Urgent while it rings; after that an ordinary notice that it rang.
void Sveglia::Avvisa(bool urgente) {
    const auto handler = [this](void (Sveglia::*h)()) {
        return [this, h] { Dispatch([this, h] { (this->*h)(); }); };
    };
    services().Notify({.summary = Richiamo.Caption(),
                       .body = Ora.Caption(),
                       .urgent = urgente,
                       .actions = {{"Basta", handler(&Sveglia::Basta_Click)},
                                   {"Rimanda", handler(&Sveglia::Rimanda_Click)}},
                       .opened = handler(&Sveglia::Avviso_Aperto),
                       .closed = handler(&Sveglia::Avviso_Chiuso)});
}

// Silent, with nothing left to do while it rings: no sound or beep, no limit, no
// notification to show again.
void Sveglia::Tace() {
    services().StopAlarmSound();
    Suono.SetEnabled(false);
    Limite.SetEnabled(false);
    Avviso.SetEnabled(false);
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

// Put off: silent and out of sight until the time comes, but for the task bar, from which
// the window can be shown again meanwhile.
void Sveglia::Rimanda_Click() {
    Tace();
    services().WithdrawNotification();
    Minimise();
    Rimando.SetEnabled(true);
}

void Sveglia::Rimando_Timer() {
    Rimando.SetEnabled(false);
    Show();
    CallAttention();
    Suona();
}

// Left alone long enough: silent, the window and a notice staying to say that it rang.
void Sveglia::Limite_Timer() {
    Tace();
    Avvisa(false);
}

// Closed while the alarm rings: the alarm goes on, and so will the notification.
void Sveglia::Avviso_Chiuso() {
    if (Limite.Enabled())
        Avviso.SetEnabled(true);
}

void Sveglia::Avviso_Timer() {
    Avviso.SetEnabled(false);
    if (Limite.Enabled())
        Avvisa(true);
}

// A click on the notification brings the window forward.
void Sveglia::Avviso_Aperto() {
    Show();
    SetFocus();
}

} // namespace sveglia

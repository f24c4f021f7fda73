// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/sveglia/sveglia.h"

#include "alarm/sveglia/sveglia_layout.h"
#include "platform/forms/program.h"
#include "platform/runtime/conversions.h"

namespace sveglia {

Sveglia::Sveglia(plat::Services& services)
    : Form(services, Layout().Finestra), Richiamo(*this, Layout().Richiamo),
      Ora(*this, Layout().Ora), Basta(*this, Layout().Basta), Suono(*this, Layout().Suono) {
    Suono.onTimer = [this] { Suono_Timer(); };
    Basta.onClick = [this] { Basta_Click(); };
    SetTabOrder({&Basta});
}

void Sveglia::Form_Load() {
    Ora.SetCaption(plat::DateTimeText(services().CurrentTime()));
    // The first beep comes at once, the others once a second.
    services().Beep();
}

void Sveglia::Suono_Timer() {
    services().Beep();
}

void Sveglia::Basta_Click() {
    plat::EndProgram();
}

} // namespace sveglia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

namespace sveglia {

struct SvegliaLayout;

// The alarm that the alarm clock starts when its time comes: it shows when it rang, plays
// the desktop's alarm sound again and again, puts a notification on the desktop and calls
// for the user, until the user has had enough (Basta) or wants it again in a while
// (Rimanda). Where the alarm sound cannot be heard it beeps once a second instead. Left
// alone it falls silent after a while, its window and an ordinary notification staying to
// say that it rang.
class Sveglia : public plat::Form {
  public:
    explicit Sveglia(plat::Services& services);
    // With the times of another layout, such as a test's.
    Sveglia(plat::Services& services, const SvegliaLayout& layout);

    plat::Label Richiamo;
    plat::Label Ora;
    plat::CommandButton Basta;
    plat::CommandButton Rimanda;
    plat::Timer Suono;   // the beep, while the alarm sound cannot be heard
    plat::Timer Rimando; // while put off: when to ring again
    plat::Timer Limite;  // while ringing: when to fall silent
    plat::Timer Avviso;  // while ringing with its notification closed: when to show it again

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // Rings as at first: the sound, the notification, the window called for.
    void Suona();
    void Avvisa(bool urgente);
    void Tace();
    void Suono_Inudibile();
    void Suono_Timer();
    void Basta_Click();
    void Rimanda_Click();
    void Rimando_Timer();
    void Limite_Timer();
    void Avviso_Chiuso();
    void Avviso_Timer();
    void Avviso_Aperto();
};

} // namespace sveglia

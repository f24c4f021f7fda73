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
// for the user, until the user has had enough. Where the alarm sound cannot be heard it
// beeps once a second instead.
class Sveglia : public plat::Form {
  public:
    explicit Sveglia(plat::Services& services);

    plat::Label Richiamo;
    plat::Label Ora;
    plat::CommandButton Basta;
    plat::Timer Suono; // the beep, while the alarm sound cannot be heard

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    Sveglia(plat::Services& services, const SvegliaLayout& layout);
    void Suono_Inudibile();
    void Suono_Timer();
    void Basta_Click();
};

} // namespace sveglia

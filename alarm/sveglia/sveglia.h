// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

namespace sveglia {

// The alarm that the alarm clock starts when its time comes: it shows when it rang and
// beeps once a second until the user has had enough.
class Sveglia : public plat::Form {
  public:
    explicit Sveglia(plat::Services& services);

    plat::Label Richiamo;
    plat::Label Ora;
    plat::CommandButton Basta;
    plat::Timer Suono;

  protected:
    void Form_Load() override;

  private:
    void Suono_Timer();
    void Basta_Click();
};

} // namespace sveglia

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace velmo {

struct COLayout;

// The set-time window: shows the time every second in a text box and sets the computer's
// time of day from whatever that box comes to show, typed or written by its own timer.
class CO : public plat::Form {
  public:
    explicit CO(plat::Services& services);

    plat::TextBox Text;
    plat::Label Label;
    plat::CommandButton Azzera;
    plat::CommandButton GO;
    plat::CommandButton Ferma;
    plat::Timer Timer1;

  protected:
    void Form_Load() override;

  private:
    CO(plat::Services& services, const COLayout& layout);
    // The controls' names for screen readers.
    void Accessi();
    void Timer1_Timer();
    void Ferma_Click();
    void GO_Click();
    void Text_Change();
    void Azzera_Click();
    // What GO and Change both do: restart the ticks and set the clock to the text.
    void ApplicaTesto();
    void MostraErrore(const std::string& descrizione);
    void RifiutoTardivo(const std::string& descrizione);

    // A box of this window is up: its ticks wait, so that boxes never pile up.
    bool erroreAperto_ = false;
};

} // namespace velmo

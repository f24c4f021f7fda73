// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/costruzione.h"
#include "alarm/digitale_layout.h"
#include "alarm/regola_sveglia.h"
#include "clockcore/orologio_dipinto.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/surface_part.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace allarme {

// The alarm clock's window: the painted clock with its readout, the alarm set by a click
// on the window, the label that starts the wall clock and, in the build that has it, the
// endless credit animation.
class Digitale : public plat::Form {
  public:
    Digitale(plat::Services& services, const Costruzione& costruzione);

    plat::TextBox Text1;
    plat::CommandButton Fine;
    plat::Timer Timer1;
    plat::Label VELMO;
    plat::Label Label8;
    plat::Label Label3, Label6, Label4, Label5;
    plat::Label Label2;
    // The painted clock, as screen readers are told of it.
    plat::SurfacePart Orologio;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;

  private:
    Digitale(plat::Services& services, const Costruzione& costruzione,
             const DigitaleLayout& layout);
    // The keys that reach the handlers, and the controls' names for screen readers.
    void Accessi();

    void Timer1_Timer();
    void Fine_Click();
    void VELMO_Click();
    void ControllaSveglia();
    void Titoli();

    const Costruzione& costruzione_;
    clockcore::OrologioDipinto orologio_;

    // The alarm time: the empty text when none is set, the text of an answer that is no
    // time, or a date-time.
    plat::Variant OraSveglia;
    // Whether the alarm has fired today, and when it fires next.
    RegolaSveglia Suonata;
    // The credit animation's busy delay: it must really count, so the compiler may not
    // drop it.
    volatile std::int32_t Ritardo = 0;
};

} // namespace allarme

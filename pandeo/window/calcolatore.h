// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clockcore/orologio_dipinto.h"
#include "pandeo/engine/calcolatrice.h"
#include "pandeo/engine/calendario.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/surface_part.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

#include <vector>

namespace pandeo {

struct CalcolatoreLayout;

// The one window of the calendar-calculator: the perpetual calendar printed on a click
// of the form, the pocket calculator's keypad, the days from a typed date to today and
// the painted clock panel, all on one surface.
class Calcolatore : public plat::Form {
  public:
    explicit Calcolatore(plat::Services& services);

    plat::TextBox MES, ANN;
    plat::CommandButton Calcola, Cancella, Fine;
    plat::Label Domenica, Lunedì, Martedì, Mercoledì, Giovedì, Venerdì, Sabato;
    plat::Label Giorni, GM, Mese, Testo, Etichetta, Bisestile, Label1;
    plat::TextBox Giorno, Datazione;
    plat::Label Readout;
    plat::CommandButton Cancel, CancelEntry, Decimal, Percent;
    plat::Label Label2;
    plat::Timer Timer1;
    plat::Image Image4;
    // The painted clock, as screen readers are told of it.
    plat::SurfacePart Orologio;
    // Made after the single controls: a control made later lies above one made earlier,
    // and screen readers meet the controls in the order they were made.
    plat::ControlArray<plat::CommandButton> Number, Operator;
    plat::ControlArray<plat::Image> Image3, Image1;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;

  private:
    Calcolatore(plat::Services& services, const CalcolatoreLayout& layout);
    // The keys that reach the handlers, and the controls' names for screen readers.
    void Accessi();
    void pulisci();
    void Visibile();
    void Nascondi();

    void Cancella_Click();
    void Fine_Click();
    void Calcola_Click();
    void Timer1_Timer();

    void Number_Click(int index);
    void Operator_Click(int index);
    void Decimal_Click();
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    void Tasto(const plat::CommandButton& tasto);

    // Shown together by Visibile, in this order.
    std::vector<plat::Control*> etichetteCalendario_;
    // Hidden together by Load, pulisci and Cancella, in this order.
    std::vector<plat::Control*> nascosti_;

    Calendario calendario_;
    Calcolatrice calcolatrice_;
    clockcore::OrologioDipinto orologio_;
};

} // namespace pandeo

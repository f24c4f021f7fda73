// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/digitale.h"

#include "alarm/modello_sveglia.h"
#include "platform/runtime/conversions.h"

namespace allarme {

Digitale::Digitale(plat::Services& services, const Costruzione& costruzione)
    : Digitale(services, costruzione, LayoutDigitale(costruzione)) {}

Digitale::Digitale(plat::Services& services, const Costruzione& costruzione,
                   const DigitaleLayout& layout)
    : Form(services, layout.Finestra), Text1(*this, layout.Text1), Fine(*this, layout.Fine),
      Timer1(*this, layout.Timer1), VELMO(*this, layout.VELMO), Label8(*this, layout.Label8),
      Label3(*this, layout.Label3), Label6(*this, layout.Label6), Label4(*this, layout.Label4),
      Label5(*this, layout.Label5), Label2(*this, layout.Label2),
      Orologio(*this, plat::SurfacePart::Role::Graphic, "Orologio"), costruzione_(costruzione),
      orologio_(ModelloSveglia, Surface(), services, Orologio) {
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Fine.onClick = [this] { Fine_Click(); };
    VELMO.onClick = [this] { VELMO_Click(); };
    Accessi();
}

void Digitale::Form_Load() {
    // The painter erases in this colour: the window must hold it from now on.
    Surface().SetBackColor(orologio_.Sfondo());
    OraSveglia = std::string();
    Text1.SetVisible(false);
}

void Digitale::Form_Activate() {
    if (costruzione_.Animazione)
        Titoli();
}

void Digitale::Timer1_Timer() {
    orologio_.Prepara();
    // From here on a failure ends the tick with its message, leaving done what was done.
    services().Trap([&] {
        // The readout of the previous tick never reads as a time text, so in practice the
        // alarm is checked at every tick.
        if (Label2.Caption() != plat::DateTimeText(services().CurrentTime()))
            ControllaSveglia();
        Label2.SetCaption(orologio_.Leggi());
        orologio_.Dipingi();
        Text1.SetVisible(false);
    });
}

void Digitale::Fine_Click() {
    services().EndProgram();
}

void Digitale::VELMO_Click() {
    // The wall clock is a program of its own: a click that cannot start it says why and
    // leaves the clock running.
    services().Trap([&] {
        services().StartProgram("VELMO.EXE");
        services().YieldEvents();
    });
}

} // namespace allarme

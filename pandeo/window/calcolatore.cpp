// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/window/calcolatore.h"

#include "pandeo/engine/calcolatrice_piattaforma.h"
#include "pandeo/window/calcolatore_layout.h"
#include "pandeo/window/modello_pandeo.h"
#include "platform/runtime/conversions.h"

namespace pandeo {

// Wires the window's buttons, keypad and timer to their handlers, and owns the calculator and the
// painted clock that the handlers work on. Loading hides the calendar's labels and shows the
// calculator's starting text, and activation prints the instructions on the surface. The
// calendar's controls are shown and hidden in groups, through two lists filled at construction.
// The timer's tick refreshes the date, the clock's caption and the painting, in that order, under
// one trap.
Calcolatore::Calcolatore(plat::Services& services) : Calcolatore(services, LayoutCalcolatore()) {}

// The list of hidden controls holds the 13 of the shown list and three more: Bisestile, Giorno and
// Datazione. A label added to the calendar belongs in both, or it will not appear and disappear
// with the others.
Calcolatore::Calcolatore(plat::Services& services, const CalcolatoreLayout& layout)
    : Form(services, layout.Modulo), MES(*this, layout.MES), ANN(*this, layout.ANN),
      Calcola(*this, layout.Calcola), Cancella(*this, layout.Cancella), Fine(*this, layout.Fine),
      Domenica(*this, layout.Domenica), Lunedì(*this, layout.Lunedì),
      Martedì(*this, layout.Martedì), Mercoledì(*this, layout.Mercoledì),
      Giovedì(*this, layout.Giovedì), Venerdì(*this, layout.Venerdì), Sabato(*this, layout.Sabato),
      Giorni(*this, layout.Giorni), GM(*this, layout.GM), Mese(*this, layout.Mese),
      Testo(*this, layout.Testo), Etichetta(*this, layout.Etichetta),
      Bisestile(*this, layout.Bisestile), Label1(*this, layout.Label1),
      Giorno(*this, layout.Giorno), Datazione(*this, layout.Datazione),
      Readout(*this, layout.Readout), Cancel(*this, layout.Cancel),
      CancelEntry(*this, layout.CancelEntry), Decimal(*this, layout.Decimal),
      Percent(*this, layout.Percent), Label2(*this, layout.Label2), Timer1(*this, layout.Timer1),
      Image4(*this, layout.Image4), Orologio(*this, plat::SurfacePart::Role::Graphic, "Orologio"),
      Number(*this, layout.Number), Operator(*this, layout.Operator), Image3(*this, layout.Image3),
      Image1(*this, layout.Image1), etichetteCalendario_{&Lunedì,  &Martedì, &Mercoledì, &Giovedì,
                                                         &Venerdì, &Sabato,  &Domenica,  &GM,
                                                         &Mese,    &Giorni,  &Testo,     &Etichetta,
                                                         &Label1},
      nascosti_{&Lunedì,    &Martedì, &Mercoledì, &Giovedì, &Venerdì, &Sabato,
                &Domenica,  &GM,      &Mese,      &Giorni,  &Testo,   &Etichetta,
                &Bisestile, &Giorno,  &Datazione, &Label1},
      calcolatrice_(CalcolatriceDellaPiattaforma()),
      orologio_(ModelloPandeo, Surface(), services, Orologio) {
    // The handlers keep a pointer to this form, so it must stay at the same address for as long as
    // its controls can call them.
    Cancella.onClick = [this] { Cancella_Click(); };
    Fine.onClick = [this] { Fine_Click(); };
    Calcola.onClick = [this] { Calcola_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Number.onClick = [this](int index) { Number_Click(index); };
    Operator.onClick = [this](int index) { Operator_Click(index); };
    Decimal.onClick = [this] { Decimal_Click(); };
    Percent.onClick = [this] { Percent_Click(); };
    Cancel.onClick = [this] { Cancel_Click(); };
    CancelEntry.onClick = [this] { CancelEntry_Click(); };
    Accessi();
}

// Inizializza also completes the C key: TastoC clears the readout and both operands, but the
// operand count, the last key and the pending operator are reset only here.
void Calcolatore::Form_Load() {
    Surface().SetBackColor(orologio_.Sfondo());
    Nascondi();
    calcolatrice_.Inizializza();
    // Read after the reset, since Inizializza has just put the zero text in Display.
    Readout.SetCaption(calcolatrice_.Display);
}

// The instructions go on from wherever the print position stands; nothing is cleared.
void Calcolatore::Form_Activate() {
    Surface().SetFontName("MS Sans Serif");
    Surface().SetFontSize(11);
    Surface().SetForeColor(plat::PaletteColour(0));
    for (const char* riga :
         {"Inserisci mese ed anno nelle ", "rispettive ceselle di testo e ", "poi clicca il Form."})
        Surface().PrintText({std::string(riga)}, true);
    for (int i = 0; i < 9; ++i)
        Surface().PrintText({}, true);
    Surface().SetForeColor(plat::PaletteColour(9));
    for (const char* riga :
         {"Questo  programma stampa un calendario",
          "perpetuo  per   un  qualsiasi   mese   di   un",
          "qualsiasi  anno  compreso  fra il  1582  e  il ", "4902 P.C.N.(Post Christum Natum) .",
          "Calcola inoltre il numero di gg. dalla data di", "nascita alla data odierna."})
        Surface().PrintText({plat::TabTo(1), std::string(riga)}, true);
    // The size the calendar's grid is printed in.
    Surface().SetFontSize(8);
}

// Keeps the month and year typed in MES and ANN, which Cancella_Click empties.
void Calcolatore::pulisci() {
    Surface().ClearSurface();
    Nascondi();
}

// Leaves Bisestile, Giorno and Datazione as they are, though Nascondi hides them too.
void Calcolatore::Visibile() {
    for (plat::Control* c : etichetteCalendario_)
        c->SetVisible(true);
}

void Calcolatore::Nascondi() {
    for (plat::Control* c : nascosti_)
        c->SetVisible(false);
}

// The calculator is not touched: its readout and any pending operation outlast the clearing.
void Calcolatore::Cancella_Click() {
    Surface().ClearSurface();
    MES.SetText("");
    ANN.SetText("");
    Nascondi();
}

void Calcolatore::Fine_Click() {
    services().EndProgram();
}

// The clock panel: a failure anywhere in the tick ends it with its message.
void Calcolatore::Timer1_Timer() {
    services().Trap([&] {
        Timer1.SetEnabled(true);
        // Comes before the clock's steps, so a failure here leaves Label2 and the painted clock as
        // the previous tick left them.
        Giorno.SetText(plat::DateTimeText(services().CurrentDate()));
        orologio_.Prepara();
        // Set before the painting, so a failure in Dipingi still leaves the new caption in place.
        Label2.SetCaption(orologio_.Leggi());
        orologio_.Dipingi();
    });
}

} // namespace pandeo

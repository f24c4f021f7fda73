// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/window/calcolatore.h"

#include "clockcore/orologio_letto.h"
#include "pandeo/engine/calcolatrice_piattaforma.h"
#include "pandeo/window/calcolatore_layout.h"
#include "pandeo/window/modello_pandeo.h"
#include "platform/runtime/conversions.h"

namespace pandeo {

Calcolatore::Calcolatore(plat::Services& services)
    : Form(services, LayoutCalcolatore().Modulo), MES(*this, LayoutCalcolatore().MES),
      ANN(*this, LayoutCalcolatore().ANN), Calcola(*this, LayoutCalcolatore().Calcola),
      Cancella(*this, LayoutCalcolatore().Cancella), Fine(*this, LayoutCalcolatore().Fine),
      Domenica(*this, LayoutCalcolatore().Domenica), Lunedì(*this, LayoutCalcolatore().Lunedì),
      Martedì(*this, LayoutCalcolatore().Martedì), Mercoledì(*this, LayoutCalcolatore().Mercoledì),
      Giovedì(*this, LayoutCalcolatore().Giovedì), Venerdì(*this, LayoutCalcolatore().Venerdì),
      Sabato(*this, LayoutCalcolatore().Sabato), Giorni(*this, LayoutCalcolatore().Giorni),
      GM(*this, LayoutCalcolatore().GM), Mese(*this, LayoutCalcolatore().Mese),
      Testo(*this, LayoutCalcolatore().Testo), Etichetta(*this, LayoutCalcolatore().Etichetta),
      Bisestile(*this, LayoutCalcolatore().Bisestile), Label1(*this, LayoutCalcolatore().Label1),
      Giorno(*this, LayoutCalcolatore().Giorno), Datazione(*this, LayoutCalcolatore().Datazione),
      Readout(*this, LayoutCalcolatore().Readout), Cancel(*this, LayoutCalcolatore().Cancel),
      CancelEntry(*this, LayoutCalcolatore().CancelEntry),
      Decimal(*this, LayoutCalcolatore().Decimal), Percent(*this, LayoutCalcolatore().Percent),
      Label2(*this, LayoutCalcolatore().Label2), Timer1(*this, LayoutCalcolatore().Timer1),
      Image4(*this, LayoutCalcolatore().Image4),
      Orologio(*this, plat::SurfacePart::Role::Graphic, "Orologio"),
      etichetteCalendario_{&Lunedì, &Martedì, &Mercoledì, &Giovedì, &Venerdì,   &Sabato, &Domenica,
                           &GM,     &Mese,    &Giorni,    &Testo,   &Etichetta, &Label1},
      nascosti_{&Lunedì,    &Martedì, &Mercoledì, &Giovedì, &Venerdì, &Sabato,
                &Domenica,  &GM,      &Mese,      &Giorni,  &Testo,   &Etichetta,
                &Bisestile, &Giorno,  &Datazione, &Label1},
      calcolatrice_(CalcolatriceDellaPiattaforma()),
      tick_(*this, services, ModelloPandeo,
            {.TrappolaDalPrimoPasso = true,
             .PrimaDellOrologio =
                 [this] {
                     Timer1.SetEnabled(true);
                     Giorno.SetText(plat::DateTimeText(this->services().CurrentDate()));
                 },
             .ScriviLettura = [this](const std::string& lettura) { Label2.SetCaption(lettura); }}) {
    const CalcolatoreLayout& layout = LayoutCalcolatore();
    for (int i = 0; i < 10; ++i)
        Number.Add(i, *this, layout.Number[i]);
    for (int i = 0; i < 5; ++i)
        Operator.Add(i, *this, layout.Operator[i]);
    for (int i = 0; i < 2; ++i) {
        Image3.Add(i, *this, layout.Image3[i]);
        Image1.Add(i, *this, layout.Image1[i]);
    }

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

void Calcolatore::Form_Load() {
    SetBackColor(plat::PaletteColour(7));
    Nascondi();
    calcolatrice_.Inizializza();
    Readout.SetCaption(calcolatrice_.Display);
}

// The instructions go on from wherever the print position stands; nothing is cleared.
void Calcolatore::Form_Activate() {
    SetFontName("MS Sans Serif");
    SetFontSize(11);
    SetForeColor(plat::PaletteColour(0));
    for (const char* riga :
         {"Inserisci mese ed anno nelle ", "rispettive ceselle di testo e ", "poi clicca il Form."})
        PrintText({std::string(riga)}, true);
    for (int i = 0; i < 9; ++i)
        PrintText({}, true);
    SetForeColor(plat::PaletteColour(9));
    for (const char* riga :
         {"Questo  programma stampa un calendario",
          "perpetuo  per   un  qualsiasi   mese   di   un",
          "qualsiasi  anno  compreso  fra il  1582  e  il ", "4902 P.C.N.(Post Christum Natum) .",
          "Calcola inoltre il numero di gg. dalla data di", "nascita alla data odierna."})
        PrintText({plat::TabTo(1), std::string(riga)}, true);
    // The size the calendar's grid is printed in.
    SetFontSize(8);
}

void Calcolatore::pulisci() {
    ClearSurface();
    Nascondi();
}

void Calcolatore::Visibile() {
    for (plat::Control* c : etichetteCalendario_)
        c->SetVisible(true);
}

void Calcolatore::Nascondi() {
    for (plat::Control* c : nascosti_)
        c->SetVisible(false);
}

void Calcolatore::Cancella_Click() {
    ClearSurface();
    MES.SetText("");
    ANN.SetText("");
    Nascondi();
}

void Calcolatore::Fine_Click() {
    services().EndProgram();
}

void Calcolatore::Timer1_Timer() {
    tick_();
    clockcore::MostraOrologio(Orologio, tick_.Campi(), ModelloPandeo);
}

} // namespace pandeo

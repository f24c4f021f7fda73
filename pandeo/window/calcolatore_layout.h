// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"

#include <array>

// How the calendar-calculator's window is drawn: places and sizes in twips, captions,
// colours and fonts of the form and of every control, and the tab order. One struct holds
// all of it, built once on first use and never changed: the form's constructor only makes
// each control from its entry, so the look is read in one place and every Calcolatore
// made starts from the same table.
namespace pandeo {

struct CalcolatoreLayout {
    plat::FormLayout Modulo;

    // The month and year of the calendar, and its commands.
    plat::TextBoxLayout MES, ANN;
    plat::ButtonLayout Calcola, Cancella, Fine;

    // The calendar's labels.
    plat::LabelLayout Domenica, Lunedì, Martedì, Mercoledì, Giovedì, Venerdì, Sabato;
    plat::LabelLayout Giorni, GM, Mese, Testo, Etichetta, Bisestile, Label1;

    // The days-from-today boxes.
    plat::TextBoxLayout Giorno, Datazione;

    // The calculator: keypad and readout.
    plat::LabelLayout Readout;
    std::array<plat::ButtonLayout, 10> Number;
    std::array<plat::ButtonLayout, 5> Operator; // "/", "+", "X", "-", "="
    plat::ButtonLayout Cancel, CancelEntry, Decimal, Percent;

    // The clock panel: its readout and its 1 ms timer.
    plat::LabelLayout Label2;
    plat::TimerLayout Timer1;

    // The five poinsettias.
    std::array<plat::ImageLayout, 2> Image3, Image1;
    plat::ImageLayout Image4;
};

const CalcolatoreLayout& LayoutCalcolatore();

} // namespace pandeo

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's ways to the window's handlers, and what screen readers call its controls.
#include "pandeo/window/calcolatore.h"

namespace pandeo {

void Calcolatore::Accessi() {
    using plat::FocusIn;
    using plat::Typed;
    const auto preme = [](plat::Control& tasto) { return [&tasto] { tasto.Press(); }; };
    // Typed with the focus anywhere but in a text box, a key presses the keypad's key as
    // a click does.
    const auto tastierino = [&](std::vector<plat::Key> tasti, plat::Control& tasto) {
        return plat::KeyRoute{.keys = std::move(tasti),
                              .focus = FocusIn::AnythingButATextBox,
                              .handler = preme(tasto)};
    };
    std::vector<plat::KeyRoute> vie;
    for (int i = 0; i < 10; ++i)
        vie.push_back(tastierino({Typed(static_cast<char>('0' + i))}, Number[i]));
    vie.push_back(tastierino({Typed(','), Typed('.')}, Decimal));
    vie.push_back(tastierino({Typed('+')}, Operator[1]));
    vie.push_back(tastierino({Typed('-')}, Operator[3]));
    vie.push_back(tastierino({Typed('*'), Typed('x'), Typed('X')}, Operator[2]));
    vie.push_back(tastierino({Typed('/')}, Operator[0]));
    vie.push_back(tastierino({Typed('='), plat::EnterKey}, Operator[4]));
    vie.push_back(tastierino({Typed('%')}, Percent));
    vie.push_back(tastierino({plat::EscapeKey}, Cancel));
    vie.push_back(tastierino({plat::DeleteKey}, CancelEntry));
    // Enter in the month or the year box prints the calendar, as a click on the form.
    vie.push_back({.keys = {plat::EnterKey},
                   .focus = FocusIn::TheControls,
                   .controls = {&MES, &ANN},
                   .handler = [this] { Form_Click(); }});
    AddKeyRoutes(std::move(vie));

    MES.SetAccessibleName("Mese");
    ANN.SetAccessibleName("Anno");
    Giorno.SetAccessibleName("Data");
    Datazione.SetAccessibleName("Tempo in giorni");
    for (plat::Image* fiore : {&Image3[0], &Image3[1], &Image1[0], &Image1[1], &Image4})
        fiore->SetAccessibleName("Stella di Natale");

    // The printed calendar is read under its weekday headings while they are shown.
    ExposePrintedText("Calendario e istruzioni", [this](const std::vector<std::string>& righe) {
        std::string testo = plat::JoinPrintedLines(righe);
        if (!Domenica.Visible())
            return testo;
        std::string intestazioni = Domenica.Caption();
        for (const plat::Label* giorno :
             {&Lunedì, &Martedì, &Mercoledì, &Giovedì, &Venerdì, &Sabato}) {
            intestazioni += ' ';
            intestazioni += giorno->Caption();
        }
        if (!testo.empty())
            intestazioni += '\n' + testo;
        return intestazioni;
    });
}

} // namespace pandeo

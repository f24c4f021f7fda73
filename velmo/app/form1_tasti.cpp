// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's ways to the wall clock's handlers, and what screen readers call the
// controls of its two windows.
#include "velmo/app/co.h"
#include "velmo/app/form1.h"

namespace velmo {

void Form1::Accessi() {
    // Esc ends the program from either window: the frameless face has no close box,
    // and the set-time window takes the focus back at every tick.
    AddKeyRoutes({Esc()});

    Fine.SetAccessibleName("Esci");
    for (int i : {0, 1})
        Image1[i].SetAccessibleName("Paesaggio invernale");
    for (int i : {0, 1, 2, 3})
        Image3[i].SetAccessibleName("Stella di Natale");
    Line1.SetAccessibleName("Lancetta dei secondi");
    Line2.SetAccessibleName("Lancetta dei minuti");
    Line3.SetAccessibleName("Lancetta delle ore");
    Shape1.SetAccessibleName("Perno");
    // The tick ring's outer radius bounds the face.
    Quadrante.SetPlace({PernoX - 3600.0f, PernoY - 3600.0f, 7200, 7200});
}

plat::KeyRoute Form1::Esc() {
    return {.keys = {plat::EscapeKey}, .handler = [this] { Fine.Press(); }};
}

CO& Form1::FinestraCO() {
    if (!CO_) {
        CO_ = &costruisciCO_();
        CO_->AddKeyRoutes({Esc()});
    }
    return *CO_;
}

void CO::Accessi() {
    Text.SetAccessibleName("Ora");
    GO.SetAccessibleName("GO");
}

} // namespace velmo

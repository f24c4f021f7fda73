// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/stampa_mese.h"
#include "pandeo/window/calcolatore.h"
#include "platform/runtime/conversions.h"

namespace pandeo {

// A click on the form's free area prints the month that the two boxes name. Each box is
// rewritten with the number its text begins with before it is checked.
void Calcolatore::Form_Click() {
    services().Trap([&] {
        pulisci();

        MES.SetFocus();
        MES.SetText(plat::ValueText(plat::NumberValue(MES.Text())));
        const double numMese = plat::DoubleValue(MES.Text());
        if (numMese < 1 || numMese > 12) {
            services().ShowMessage("PROVA DI NUOVO");
            return;
        }

        ANN.SetFocus();
        ANN.SetText(plat::ValueText(plat::NumberValue(ANN.Text())));
        const double anno = plat::DoubleValue(ANN.Text());
        if (anno < 1582 || anno > 4902) {
            services().ShowMessage("NON E' NEL PERIODO AMMESSO");
            return;
        }

        const MeseCalendario mese = calendario_.componiMese(numMese, anno);
        if (mese.annoBisestile == -1)
            Bisestile.SetVisible(true);
        stampaMese(Surface(), mese);
        Visibile();
        Mese.SetCaption(mese.titolo);
        Giorni.SetCaption(plat::ValueText(plat::Variant(mese.giorniDelMese)));
    });
}

} // namespace pandeo

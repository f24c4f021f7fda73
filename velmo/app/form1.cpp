// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/app/form1.h"

#include "platform/runtime/conversions.h"
#include "velmo/app/co.h"
#include "velmo/app/form1_layout.h"

namespace velmo {

namespace {

// Moves only the X1, Y1 end; the other end stays on the dial's centre, where Form_Load puts it.
void PosaPunta(plat::Line& linea, Punto punta) {
    linea.SetX1(punta.x);
    linea.SetY1(punta.y);
}

} // namespace

Form1::Form1(plat::Services& services, std::function<CO&()> costruisciCO)
    : Form1(services, std::move(costruisciCO), LayoutForm1()) {}

Form1::Form1(plat::Services& services, std::function<CO&()> costruisciCO, const Form1Layout& layout)
    : Form(services, layout.Form1), Image1(*this, layout.Image1), Image3(*this, layout.Image3),
      Label3(*this, layout.Label3), Label2(*this, layout.Label2), Shape1(*this, layout.Shape1),
      Line3(*this, layout.Line3), Line2(*this, layout.Line2), Line1(*this, layout.Line1),
      Label1(*this, layout.Label1), Vai(*this, layout.Vai), Fine(*this, layout.Fine),
      Timer1(*this, layout.Timer1), Quadrante(*this, plat::SurfacePart::Role::Graphic, "Orologio"),
      costruisciCO_(std::move(costruisciCO)) {
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Vai.onClick = [this] { Vai_Click(); };
    Fine.onClick = [this] { Fine_Click(); };
    Accessi();
}

void Form1::Form_Load() {
    const Punto posto = PosizioneFinestra(services().ScreenWidth(), services().ScreenHeight());
    Move(posto.x, posto.y);
    // One reading of the time feeds the caption, the spoken name and the hands, so the three
    // agree.
    const std::string T = plat::DateTimeText(services().CurrentTime());
    Label1.SetCaption(T);
    Quadrante.SetName(T);
    const OrarioScomposto orario = ScomponiOrario(T);
    for (plat::Line* linea : {&Line1, &Line2, &Line3}) {
        linea->SetX2(PernoX);
        linea->SetY2(PernoY);
    }
    const Punto mozzo = PosizioneMozzo(Shape1.Width(), Shape1.Height());
    Shape1.SetLeft(mozzo.x);
    Shape1.SetTop(mozzo.y);
    PosaPunte(orario, LunghezzeCaricamento);
}

void Form1::Timer1_Timer() {
    Surface().SetForeColor(plat::PaletteColour(9));
    Surface().SetDrawWidth(2);
    // An empty taccheDisegnate_ differs from any count, so the first tick draws the ring. Both
    // passes go by this one answer, so the ring is drawn whole or left alone.
    const bool ridisegna = taccheDisegnate_ != Surface().DrawingLosses();
    if (ridisegna)
        DisegnaTacche(1);
    // The wider pass comes second, so every fifth tick covers the thin one already drawn there.
    Surface().SetForeColor(plat::PaletteColour(12));
    Surface().SetDrawWidth(4);
    if (ridisegna)
        DisegnaTacche(5);
    taccheDisegnate_ = Surface().DrawingLosses();
    // The time is read afresh, not counted on from the last tick, so a late tick or a changed
    // clock shows correctly at once.
    const std::string T = plat::DateTimeText(services().CurrentTime());
    Label1.SetCaption(T);
    Quadrante.SetName(T);
    PosaPunte(ScomponiOrario(T), LunghezzeTick);
    services().Beep();
}

void Form1::DisegnaTacche(int passo) {
    // Tick 60 does not quite land on tick 0: with 3.14 for pi its angle is 6.28 past it, just
    // short of a full turn.
    for (int i = 0; i <= 60; i += passo) {
        const Tacca t = TaccaQuadrante(i);
        Surface().DrawLine(t.esterno.x, t.esterno.y, t.interno.x, t.interno.y);
    }
}

void Form1::PosaPunte(const OrarioScomposto& orario, const Lunghezze& lunghezze) {
    // At 15 seconds the angle is 15 * 3.14 / 30 - 1.57 = 0, so a 3400 hand points right, its tip
    // at 6600 + 3400 = 10000, 4520.
    PosaPunta(Line1, PosizionePunta(AngoloSessantesimi(orario.secondi), lunghezze.secondi));
    PosaPunta(Line2, PosizionePunta(AngoloSessantesimi(orario.minuti), lunghezze.minuti));
    PosaPunta(Line3, PosizionePunta(AngoloPerOre(orario.ore, orario.minuti), lunghezze.ore));
}

void Form1::Vai_Click() {
    // The first click builds the window; later ones show the same one again.
    CO& co = FinestraCO();
    co.Show();
    co.SetFocus();
}

void Form1::Fine_Click() {
    services().EndProgram();
}

} // namespace velmo

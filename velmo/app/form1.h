// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/graphics.h"
#include "platform/forms/label.h"
#include "platform/forms/surface_part.h"
#include "platform/forms/timer.h"
#include "velmo/geometry/orario.h"
#include "velmo/geometry/quadrante.h"

#include <functional>
#include <optional>

namespace velmo {

class CO;
struct Form1Layout;

// The wall clock's full-screen window: the face, whose hands are line controls moved
// every second over a tick ring, the digital time, the pictures around the dial, and the
// buttons that open the set-time window and end the program.
class Form1 : public plat::Form {
  public:
    // `costruisciCO` makes the set-time window, asked the first time it is opened: most
    // runs never open it, and its controls and pictures cost more than the face's first
    // frame.
    Form1(plat::Services& services, std::function<CO&()> costruisciCO);

    // Bottom to top among the window-less controls.
    plat::ControlArray<plat::Image> Image1;
    plat::ControlArray<plat::Image> Image3;
    plat::Label Label3;
    plat::Label Label2;
    plat::Shape Shape1;
    plat::Line Line3;
    plat::Line Line2;
    plat::Line Line1;
    plat::Label Label1;
    plat::CommandButton Vai;
    plat::CommandButton Fine;
    plat::Timer Timer1;
    // The face, as screen readers are told of it: named by the time it shows.
    plat::SurfacePart Quadrante;

  protected:
    void Form_Load() override;

  private:
    Form1(plat::Services& services, std::function<CO&()> costruisciCO, const Form1Layout& layout);
    // The keys that reach the handlers, and the controls' names for screen readers.
    void Accessi();
    // Esc, in either window, runs Fine.
    plat::KeyRoute Esc();
    // The set-time window, made on first use, with the keys that reach this window's
    // handlers from it.
    CO& FinestraCO();
    void Timer1_Timer();
    void Vai_Click();
    void Fine_Click();
    // One pass of the tick ring: the ticks 0 to 60 by `passo`.
    void DisegnaTacche(int passo);
    // The three tips, each as X1 then Y1, at the lengths given.
    void PosaPunte(const OrarioScomposto& orario, const Lunghezze& lunghezze);

    std::function<CO&()> costruisciCO_;
    CO* CO_ = nullptr; // until first opened
    // The tick ring is whole pixels in two colours, the same 74 segments drawn over
    // themselves every second: drawing it again changes no pixel. It is drawn again only
    // when the surface has lost it, and this is the surface's count of losses when it
    // was last drawn.
    std::optional<unsigned> taccheDisegnate_;
};

} // namespace velmo

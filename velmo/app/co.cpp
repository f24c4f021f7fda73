// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/app/co.h"

#include "platform/runtime/conversions.h"
#include "velmo/app/co_layout.h"

namespace velmo {

CO::CO(plat::Services& services) : CO(services, LayoutCO()) {}

CO::CO(plat::Services& services, const COLayout& layout)
    : Form(services, layout.CO), Text(*this, layout.Text), Label(*this, layout.Label),
      Azzera(*this, layout.Azzera), GO(*this, layout.GO), Ferma(*this, layout.Ferma),
      Timer1(*this, layout.Timer1) {
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Ferma.onClick = [this] { Ferma_Click(); };
    GO.onClick = [this] { GO_Click(); };
    Text.onChange = [this] { Text_Change(); };
    Azzera.onClick = [this] { Azzera_Click(); };
    Accessi();
    // The time service answers after the step that asked it has ended, once the user
    // has answered its authorisation prompt.
    services.TellLateSetTimeRefusalsTo(
        [this](const std::string& descrizione) { Dispatch([&] { RifiutoTardivo(descrizione); }); });
}

void CO::Form_Load() {
    Timer1.SetInterval(1000);
    // The short date that fits the label: two digits each for day, month and year.
    Label.SetCaption(plat::ShortDateText(services().CurrentDate()));
}

void CO::Timer1_Timer() {
    if (erroreAperto_)
        return;
    Text.SetFocus();
    Text.SetText(plat::DateTimeText(services().CurrentTime()));
}

void CO::Ferma_Click() {
    Timer1.SetEnabled(false);
}

void CO::GO_Click() {
    ApplicaTesto();
}

void CO::Text_Change() {
    ApplicaTesto();
}

void CO::ApplicaTesto() {
    services().Trap(
        [&] {
            Timer1.SetEnabled(true);
            const plat::DateTime v = plat::TimeValueOf(Text.Text());
            services().SetSystemTime(v);
        },
        [&](const std::string& descrizione) { MostraErrore(descrizione); });
}

void CO::Azzera_Click() {
    services().Trap([&] { services().SetSystemTime(plat::DateTime{0}); },
                    [&](const std::string& descrizione) { MostraErrore(descrizione); });
}

// A refusal that comes while a box of this window is up is not stacked on it; the ticks
// after the box ask again.
void CO::RifiutoTardivo(const std::string& descrizione) {
    if (erroreAperto_)
        return;
    MostraErrore(descrizione);
}

void CO::MostraErrore(const std::string& descrizione) {
    erroreAperto_ = true;
    services().ShowMessage(descrizione);
    erroreAperto_ = false;
}

} // namespace velmo

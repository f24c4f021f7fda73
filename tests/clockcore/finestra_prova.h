// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/modello_sveglia.h"
#include "clockcore/tick.h"
#include "pandeo/window/modello_pandeo.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/datetime.h"
#include "support/counting_beeper.h"
#include "support/dates.h"
#include "support/fake_alarm_sound.h"
#include "support/fake_clock.h"
#include "support/recording_events.h"
#include "support/recording_launcher.h"
#include "support/recording_notifier.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace clockcore {

// Random numbers read from a list, round and round, counted.
class CasoScritto : public plat::RandomSource {
  public:
    // The list must not be empty, as its size is the divisor that wraps the index. With the
    // default, each number drawn is 0.
    std::vector<float> valori{0.0f};
    // It serves as the count and as the next index: with four values the fifth call finds 4 here,
    // and 4 % 4 starts the list again.
    int chiamate = 0;
    void Seed(double) override {}
    float Next() override { return valori[static_cast<std::size_t>(chiamate++) % valori.size()]; }
};

enum class Finestra { Sveglia, Pandeo };

// A window with the painted clock, as the alarm clock or the calendar-calculator wires
// its tick, on a recording surface and test services.
struct FinestraProva {
    // The steps are made while the last member is being built, when all the members above it
    // exist. Their lambdas keep the address of this object, so a copy would go on writing to the
    // original.
    FinestraProva(Finestra f, float larghezza, float altezza)
        : superficie(larghezza, altezza),
          tick(superficie, servizi,
               f == Finestra::Sveglia ? allarme::ModelloSveglia : pandeo::ModelloPandeo,
               f == Finestra::Sveglia ? PassiSveglia() : PassiPandeo()) {}

    // Only sets the clock; nothing is drawn until the tick is called.
    void Alle(int ore, int minuti, int secondi) {
        orologio.now = support::DateAt(2023, 3, 15, ore, minuti, secondi);
    }

    fakes::FakeClock orologio;
    fakes::ScriptedDialogs dialoghi;
    fakes::RecordingLauncher avvii;
    fakes::CountingBeeper cicalino;
    CasoScritto caso;
    // This member has the name of a namespace. The constructor can still write
    // allarme::ModelloSveglia, because a name before :: is looked up only among namespaces, types
    // and templates.
    fakes::FakeAlarmSound allarme;
    fakes::RecordingNotifier avvisi;
    plat::OpenForms finestre;
    fakes::RecordingEvents eventi{finestre};
    fakes::FixedScreen schermo;
    // Has to follow the objects it is built from, just as the events above have to follow the open
    // forms.
    plat::Services servizi{orologio, dialoghi, avvii,  cicalino, caso,
                           allarme,  avvisi,   eventi, schermo,  finestre};
    fakes::RecordingSurface superficie;

    // What the window's own steps do, and what they saw of the surface when they ran.
    std::string etichetta;
    std::string giorno;
    // The hooks start as empty lambdas and not as empty functions, which would throw when called.
    std::function<void()> sveglia = [] {};
    std::function<void()> prima = [] {};
    int controlli = 0;
    int ultimi = 0;
    // Without a value the step never ran, which differs from a step that ran when the surface had
    // 0 calls.
    std::optional<std::size_t> chiamatePrima, chiamateUltimo;

    TickOrologio tick;

  private:
    PassiTick PassiSveglia() {
        return {
            .TrappolaDalPrimoPasso = false,
            .PrimaDellOrologio = {},
            .ControllaSveglia =
                [this] {
                    ++controlli;
                    sveglia();
                },
            .UltimoPasso =
                [this] {
                    ++ultimi;
                    chiamateUltimo = superficie.calls.size();
                },
            .LeggiLettura = [this] { return etichetta; },
            .ScriviLettura = [this](const std::string& t) { etichetta = t; },
        };
    }

    PassiTick PassiPandeo() {
        return {
            .TrappolaDalPrimoPasso = true,
            .PrimaDellOrologio =
                [this] {
                    // Counted before the hook runs, so that anything the hook draws is left out.
                    // The date is read after the hook.
                    chiamatePrima = superficie.calls.size();
                    prima();
                    giorno = plat::DateTimeText(servizi.CurrentDate());
                },
            .ControllaSveglia = {},
            .UltimoPasso = {},
            .LeggiLettura = {},
            .ScriviLettura = [this](const std::string& t) { etichetta = t; },
        };
    }
};

} // namespace clockcore

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/modello_sveglia.h"
#include "clockcore/tick.h"
#include "pandeo/window/modello_pandeo.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/datetime.h"
#include "tests/support/dates.h"
#include "tests/support/recording_surface.h"
#include "tests/support/test_services.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace clockcore {

// Random numbers read from a list, round and round, counted.
class ScriptedRandom : public plat::RandomSource {
  public:
    std::vector<float> values{0.0f};
    int calls = 0;
    void Seed(double) override {}
    float Next() override { return values[static_cast<std::size_t>(calls++) % values.size()]; }
};

enum class ClockOf { Sveglia, Pandeo };

// A window with the painted clock, as the alarm clock or the calendar-calculator wires
// its tick, on a recording surface and test services.
struct ClockWindow {
    ClockWindow(ClockOf program, float width, float height)
        : surface(width, height),
          tick(surface, svc.services,
               program == ClockOf::Sveglia ? allarme::ModelloSveglia : pandeo::ModelloPandeo,
               program == ClockOf::Sveglia ? SvegliaSteps() : PandeoSteps()) {}

    // The clock stands at this time of day on 15 March 2023.
    void At(int hour, int minute, int second) {
        svc.clock.now = support::DateAt(2023, 3, 15, hour, minute, second);
    }

    ScriptedRandom random;
    support::TestServices svc{{.random = &random}};
    support::RecordingSurface surface;

    // What the window's own steps do, and what they saw of the surface when they ran.
    std::string readout;
    std::string day;
    std::function<void()> checkAlarm = [] {};
    std::function<void()> beforeClock = [] {};
    int alarmChecks = 0;
    int lastSteps = 0;
    std::optional<std::size_t> callsBeforeClock, callsAtLastStep;

    TickOrologio tick;

  private:
    PassiTick SvegliaSteps() {
        return {
            .TrappolaDalPrimoPasso = false,
            .PrimaDellOrologio = {},
            .ControllaSveglia =
                [this] {
                    ++alarmChecks;
                    checkAlarm();
                },
            .UltimoPasso =
                [this] {
                    ++lastSteps;
                    callsAtLastStep = surface.calls.size();
                },
            .LeggiLettura = [this] { return readout; },
            .ScriviLettura = [this](const std::string& t) { readout = t; },
        };
    }

    PassiTick PandeoSteps() {
        return {
            .TrappolaDalPrimoPasso = true,
            .PrimaDellOrologio =
                [this] {
                    callsBeforeClock = surface.calls.size();
                    beforeClock();
                    day = plat::DateTimeText(svc.services.CurrentDate());
                },
            .ControllaSveglia = {},
            .UltimoPasso = {},
            .LeggiLettura = {},
            .ScriviLettura = [this](const std::string& t) { readout = t; },
        };
    }
};

} // namespace clockcore

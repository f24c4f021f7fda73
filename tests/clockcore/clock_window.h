// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/modello_sveglia.h"
#include "clockcore/orologio_dipinto.h"
#include "pandeo/window/modello_pandeo.h"
#include "tests/support/dates.h"
#include "tests/support/recording_part.h"
#include "tests/support/recording_surface.h"
#include "tests/support/test_services.h"

#include <cstddef>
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

// The painted clock of the alarm clock or of the calendar-calculator on a recording
// surface and test services, ticked through its three steps with none of a window's own.
struct ClockWindow {
    ClockWindow(ClockOf program, float width, float height)
        : surface(width, height),
          clock(program == ClockOf::Sveglia ? allarme::ModelloSveglia : pandeo::ModelloPandeo,
                surface, svc.services, part) {}

    // The clock stands at this time of day on 15 March 2023.
    void At(int hour, int minute, int second) {
        svc.clock.now = support::DateAt(2023, 3, 15, hour, minute, second);
    }
    // The pen and pi, the reading, then the painting; returns the readout.
    std::string Tick() {
        clock.Prepara();
        std::string readout = clock.Leggi();
        clock.Dipingi();
        return readout;
    }

    ScriptedRandom random;
    support::TestServices svc{{.random = &random}};
    support::RecordingSurface surface;
    support::RecordingPart part;
    OrologioDipinto clock;
};

} // namespace clockcore

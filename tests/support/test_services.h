// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/lcg_random.h"
#include "platform/runtime/services.h"
#include "support/counting_beeper.h"
#include "support/fake_alarm_sound.h"
#include "support/fake_clock.h"
#include "support/recording_events.h"
#include "support/recording_launcher.h"
#include "support/recording_notifier.h"
#include "support/scripted_dialogs.h"

namespace fakes {

// One of each double, wired into the services that forms and handlers receive.
struct TestServices {
    FakeClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    CountingBeeper beeper;
    plat::LcgRandom random;
    FakeAlarmSound alarmSound;
    RecordingNotifier notifier;
    plat::OpenForms forms;
    RecordingEvents events{forms};
    FixedScreen screen;
    plat::Services services{clock,      dialogs,  launcher, beeper, random,
                            alarmSound, notifier, events,   screen, forms};

    TestServices() = default;
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;
};

} // namespace fakes

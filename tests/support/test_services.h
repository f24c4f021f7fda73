// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/lcg_random.h"
#include "platform/runtime/services.h"
#include "tests/support/counting_beeper.h"
#include "tests/support/fake_alarm_sound.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_events.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scripted_dialogs.h"

namespace support {

// Real services, or doubles of a test's own, that stand in for the usual doubles.
struct InPlaceOf {
    plat::Beeper* beeper = nullptr;
    plat::RandomSource* random = nullptr;
    plat::AlarmSound* alarmSound = nullptr;
    plat::Notifier* notifier = nullptr;
};

// One of each double, wired into the services that forms and handlers receive, but for
// those given in their place.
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
    plat::Services services;

    explicit TestServices(InPlaceOf others = {})
        : services{clock,
                   dialogs,
                   launcher,
                   others.beeper ? *others.beeper : beeper,
                   others.random ? *others.random : random,
                   others.alarmSound ? *others.alarmSound : alarmSound,
                   others.notifier ? *others.notifier : notifier,
                   events,
                   screen,
                   forms} {}
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;
};

} // namespace support

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/theme_alarm_sound.h"

namespace plat {

namespace {
constexpr std::uint32_t AlarmClockSound = 2;
}

void ThemeAlarmSound::Start(std::function<void()> unheard) {
    unheard_ = std::move(unheard);
    ringing_ = true;
    PlayOnce();
}

void ThemeAlarmSound::Stop() {
    ringing_ = false;
    theme_.Stop(AlarmClockSound);
}

void ThemeAlarmSound::PlayOnce() {
    theme_.Play(
        AlarmClockSound, "alarm-clock-elapsed",
        [this](SoundTheme::Outcome outcome) {
            // An outcome already on its way when Stop ran still arrives here, and must neither
            // restart the alarm nor report it unheard.
            if (!ringing_)
                return;
            // Stopped takes neither branch: after Stop and a quick Start it belongs to the old
            // sound, while the new one is already requested.
            if (outcome == SoundTheme::Outcome::Played) {
                PlayOnce();
            } else if (outcome == SoundTheme::Outcome::Unheard) {
                ringing_ = false;
                if (unheard_)
                    unheard_();
            }
        },
        SoundTheme::Role::Alarm);
}

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/sound_theme.h"
#include "platform/runtime/services.h"

namespace plat {

// The sound theme's alarm, played again and again from its end to its start.
class ThemeAlarmSound : public AlarmSound {
  public:
    explicit ThemeAlarmSound(SoundTheme& theme) : theme_(theme) {}
    void Start(std::function<void()> unheard) override;
    void Stop() override;

  private:
    void PlayOnce();

    SoundTheme& theme_;
    std::function<void()> unheard_;
    bool ringing_ = false;
};

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/sound_theme.h"
#include "platform/runtime/services.h"

namespace plat {

// The beep as the sound theme's bell. Where it cannot be heard (no sound server, or a theme
// without a bell) the fallback rings instead, from then on. A beep asked for while the
// last bell still sounds is not played again: it would sound no different, and a clock
// that beeps at every millisecond tick would queue a thousand bells a second.
class ThemeBeeper : public Beeper {
  public:
    ThemeBeeper(SoundTheme& theme, Beeper& fallback) : theme_(theme), fallback_(fallback) {}
    void Beep() override;

  private:
    SoundTheme& theme_;
    Beeper& fallback_;
    bool sounding_ = false;
    bool unheard_ = false;
};

} // namespace plat

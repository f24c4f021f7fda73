// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/theme_beeper.h"

namespace plat {

namespace {
constexpr std::uint32_t BellSound = 1;
}

void ThemeBeeper::Beep() {
    if (unheard_) {
        fallback_.Beep();
        return;
    }
    if (sounding_)
        return;
    // Holds until the outcome arrives through the event loop, after Beep has returned.
    sounding_ = true;
    theme_.Play(BellSound, "bell", [this](SoundTheme::Outcome outcome) {
        sounding_ = false;
        if (outcome == SoundTheme::Outcome::Unheard) {
            unheard_ = true;
            // The beep that found no sound still rings; later ones skip the theme.
            fallback_.Beep();
        }
    });
}

} // namespace plat

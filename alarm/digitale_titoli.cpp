// SPDX-License-Identifier: GPL-3.0-or-later
// The opening credits: one line printed a character at a time in random colours, wiped,
// and printed again, for as long as the program runs.
#include "alarm/digitale.h"
#include "platform/runtime/conversions.h"

namespace allarme {

namespace {

// The credit line in the single-byte character set (Latin-1): 0xA9 is the copyright sign.
constexpr char TestoTitoli[] = "\xA9 Brassani e Pelucchi";
static_assert(sizeof TestoTitoli - 1 == 21);

// A Latin-1 character as the UTF-8 text that the surface prints.
std::string Carattere(char codice) {
    const auto c = static_cast<unsigned char>(codice);
    if (c < 0x80)
        return std::string(1, codice);
    return {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
}

} // namespace

void Digitale::Titoli() {
    // Nothing else of the window runs during a pass: the ticks, clicks and the end button
    // waiting meanwhile are handled only when the pass lets them through. A window closed
    // there takes the animation with it.
    do {
        services().RandomSeed(Timer1.Interval());
        for (std::int16_t i = 1; i <= 21; ++i) {
            Surface().SetForeColor(
                plat::PaletteColour(plat::RoundToInt16(services().RandomNext() * 6.0f)));
            Surface().SetFontSize(24);
            Surface().PrintText({Carattere(TestoTitoli[i - 1])}, false);
            for (Ritardo = 0; Ritardo <= 100000;)
                Ritardo = Ritardo + 1;
        }
        Surface().ClearSurface();
    } while (services().YieldEvents() != -1 && Loaded());
}

} // namespace allarme

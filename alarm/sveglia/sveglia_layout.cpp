// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/sveglia/sveglia_layout.h"

namespace sveglia {

namespace {

// Describes the alarm's window: its texts, places, colours and four timer intervals. The timers
// all start disabled, so the form's handlers decide when each one runs. A private builder fills
// the table, and the one public function hands out a shared, read-only copy.
const plat::Colour Crema{255, 255, 192};

plat::FontSpec Grande() {
    return {.name = "MS Sans Serif", .size = 24, .bold = true};
}

SvegliaLayout Costruisci() {
    // The two buttons sit symmetrically: 1050 twips of margin, 1500 of button, a gap of 300, 1500
    // again, and 1050 left of the 5400. Both labels span the full width, so centring their text
    // centres it in the window.
    return {
        .Finestra = {.caption = "Sveglia",
                     .clientWidth = 5400,
                     .clientHeight = 3300,
                     .borderStyle = plat::BorderStyle::FixedSingle,
                     .maxButton = false,
                     .minButton = false,
                     .font = {.name = "MS Sans Serif", .size = 8.25f},
                     .backColor = Crema},
        .Richiamo = {.place = {0, 240, 5400, 720},
                     .caption = "Sveglia!",
                     .font = Grande(),
                     .foreColor = {192, 0, 0},
                     .alignment = plat::Alignment::Centre},
        .Ora = {.place = {0, 1080, 5400, 720},
                .font = Grande(),
                .foreColor = {0, 0, 128},
                .alignment = plat::Alignment::Centre},
        .Basta = {.place = {1050, 2280, 1500, 495},
                  .caption = "&Basta",
                  .font = plat::FontSpec{.name = "MS Sans Serif", .size = 9.75f, .bold = true},
                  .isDefault = true,
                  .cancel = true,
                  .tabIndex = 0},
        .Rimanda = {.place = {2850, 2280, 1500, 495},
                    .caption = "&Rimanda",
                    .font = plat::FontSpec{.name = "MS Sans Serif", .size = 9.75f, .bold = true},
                    .tabIndex = 1},
        .Suono = {.interval = 1000, .enabled = false},
        .Rimando = {.interval = 10 * 60 * 1000, .enabled = false},
        .Limite = {.interval = 5 * 60 * 1000, .enabled = false},
        .Avviso = {.interval = 60 * 1000, .enabled = false},
    };
}

} // namespace

const SvegliaLayout& LayoutSveglia() {
    // The local static is initialised once, even with concurrent first calls, and lives until the
    // program exits, so the returned reference doesn't dangle while forms are built from it.
    static const SvegliaLayout layout = Costruisci();
    return layout;
}

} // namespace sveglia

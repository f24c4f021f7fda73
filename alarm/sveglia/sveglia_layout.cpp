// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/sveglia/sveglia_layout.h"

namespace sveglia {

namespace {

const plat::Colour Crema{255, 255, 192};

plat::FontSpec Grande() {
    return {.name = "MS Sans Serif", .size = 24, .bold = true};
}

} // namespace

LayoutSveglia Layout() {
    LayoutSveglia l;
    l.Finestra = {.caption = "Sveglia",
                  .clientWidth = 5400,
                  .clientHeight = 3300,
                  .borderStyle = plat::BorderStyle::FixedSingle,
                  .maxButton = false,
                  .minButton = false,
                  .font = {.name = "MS Sans Serif", .size = 8.25f},
                  .backColor = Crema};
    l.Richiamo = {.place = {0, 240, 5400, 720},
                  .caption = "Sveglia!",
                  .font = Grande(),
                  .foreColor = {192, 0, 0},
                  .alignment = plat::Alignment::Centre};
    l.Ora = {.place = {0, 1080, 5400, 720},
             .font = Grande(),
             .foreColor = {0, 0, 128},
             .alignment = plat::Alignment::Centre};
    l.Basta = {.place = {1950, 2280, 1500, 495},
               .caption = "&Basta",
               .font = plat::FontSpec{.name = "MS Sans Serif", .size = 9.75f, .bold = true},
               .isDefault = true,
               .cancel = true,
               .tabIndex = 0};
    l.Suono = {.interval = 1000, .enabled = false};
    return l;
}

} // namespace sveglia

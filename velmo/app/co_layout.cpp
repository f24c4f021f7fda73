// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/app/co_layout.h"

#include "velmo/app/pictures.h"

namespace velmo {

namespace {

// Builds the table from which a CO window makes its controls, and hands out one shared copy of it.
// Places are left, top, width and height in twips, 15 to a pixel, so the client area of 2160 by
// 2280 is 144 by 152 pixels. "Cambia" and "Data" show only until the first tick writes the time
// and Form_Load the date.
COLayout Costruisci() {
    const plat::FontSpec grande{.name = "MS Sans Serif", .size = 24};
    // Neighbours overlap by 15 twips, one pixel, so that their borders coincide: Text ends at 615
    // and Label starts at 600, Azzera ends at 735 and GO starts at 720. Moving or resizing one
    // control means adjusting those beside it. Entries must stay in COLayout's member order, as
    // designated initialisers require.
    return {
        .CO = {.caption = "Cambia Orario",
               .clientWidth = 2160,
               .clientHeight = 2280,
               .borderStyle = plat::BorderStyle::Sizable,
               .maxButton = false,
               .minButton = false,
               .picture = pictures::Lente},
        .Text = {.place = {0, 0, 2175, 615},
                 .text = "Cambia",
                 .font = grande,
                 .backColor = {255, 128, 0},
                 .foreColor = {255, 255, 0},
                 .alignment = plat::Alignment::Centre,
                 .toolTip = "Orario",
                 .tabIndex = 0},
        .Label = {.place = {0, 600, 2175, 495},
                  .caption = "Data",
                  .font = grande,
                  .foreColor = {255, 255, 255},
                  .backColor = plat::Colour{0, 192, 0},
                  .border = true,
                  .alignment = plat::Alignment::Centre,
                  .toolTip = "Data Odierna"},
        .Azzera = {.place = {0, 1080, 735, 1215},
                   .caption = "Azzera",
                   .graphical = true,
                   .backColor = {255, 128, 0},
                   .picture = pictures::CavaliereRosso,
                   .toolTip = "Azzera",
                   .tabIndex = 1},
        .GO = {.place = {720, 1080, 735, 1215},
               .graphical = true,
               .backColor = {255, 128, 128},
               .picture = pictures::Lente,
               .toolTip = "Riparti",
               .tabIndex = 2},
        .Ferma = {.place = {1440, 1080, 735, 1215},
                  .caption = "&Ferma",
                  .graphical = true,
                  .backColor = {0, 192, 0},
                  .picture = pictures::CavaliereViola,
                  .toolTip = "Pausa",
                  .tabIndex = 3},
        .Timer1 = {.interval = 1000},
    };
}

} // namespace

const COLayout& LayoutCO() {
    // A function-local static, so the reference returned stays valid while windows are built from
    // it.
    static const COLayout layout = Costruisci();
    return layout;
}

} // namespace velmo

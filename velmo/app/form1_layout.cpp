// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/app/form1_layout.h"

#include "platform/pictures/pictures.h"
#include "velmo/app/pictures.h"

namespace velmo {

namespace {

// Builds the table from which Form1 makes its face, and hands out one shared copy of it. This
// helper gives the four poinsettias their common picture, leaving only place and stacking level to
// vary. An array entry's position is its control's index, while stackFromBottom alone sets the
// drawing order, so the two can differ: Image1's second entry, index 1, has level 0 and lies
// beneath index 0. Form_Load and the ticks then overwrite the parts that depend on the time.
plat::ImageLayout Fiore(plat::Place place, int fromBottom) {
    return {.place = place, .picture = plat::pictures::Poinsettia, .stackFromBottom = fromBottom};
}

// The pictures lie under the other window-less controls: Image1(1) lowest, then Image1(0)
// and Image3 3, 2, 0, 1.
Form1Layout Costruisci() {
    // Places are left, top, width and height in twips, 15 to a pixel: 12000 by 9000 is a face of
    // 800 by 600 pixels. The window is maximised but the places are fixed, so a larger screen
    // shows bare back colour beyond them. Vai, at 10920, 720 and sized 735 by 1215, starts at
    // pixel 728, 48 and measures 49 by 81. The end points of the three lines and the left and top
    // of Shape1 are only starting values, replaced at load; Label1 has no caption because the load
    // writes the time there.
    return {
        .Form1 = {.caption = "Orologio",
                  .clientWidth = 12000,
                  .clientHeight = 9000,
                  .windowState = plat::WindowState::Maximised,
                  .borderStyle = plat::BorderStyle::None,
                  .showInTaskbar = false,
                  .backColor = plat::Colour{255, 192, 192}},
        .Image1 = {plat::ImageLayout{.place = {120, 4560, 2280, 1815},
                                     .picture = pictures::Inverno,
                                     .stackFromBottom = 1},
                   plat::ImageLayout{.place = {9600, 6480, 2280, 1815},
                                     .picture = pictures::Inverno,
                                     .stackFromBottom = 0}},
        .Image3 = {Fiore({8400, 7800, 1170, 1035}, 4), Fiore({1560, 6720, 1170, 1035}, 5),
                   Fiore({9360, 1320, 1170, 1035}, 3), Fiore({2640, 1320, 1170, 1035}, 2)},
        .Label3 = {.place = {3960, 120, 5175, 495},
                   .caption = "Orologio Digitale",
                   .font = plat::FontSpec{.name = "MS Sans Serif", .size = 13.5f},
                   .border = true,
                   .alignment = plat::Alignment::Centre},
        .Label2 = {.place = {5160, 4080, 2775, 735},
                   .caption = "Brunalda",
                   .font =
                       plat::FontSpec{.name = "Monotype Corsiva", .size = 27.75f, .italic = true},
                   .foreColor = {0, 0, 255},
                   .border = true,
                   .alignment = plat::Alignment::Centre},
        .Shape1 = {.place = {3480, 4200, 255, 255},
                   .shape = plat::ShapeKind::Circle,
                   .borderColor = {192, 0, 0},
                   .fillColor = {192, 0, 0},
                   .solidFill = true},
        .Line3 = {.x1 = 1800,
                  .y1 = 4320,
                  .x2 = 3600,
                  .y2 = 4320,
                  .borderColor = {0, 0, 255},
                  .borderWidth = 5},
        .Line2 = {.x1 = 1800,
                  .y1 = 6600,
                  .x2 = 3600,
                  .y2 = 4320,
                  .borderColor = {255, 255, 0},
                  .borderWidth = 3},
        .Line1 = {.x1 = 3600,
                  .y1 = 2040,
                  .x2 = 3600,
                  .y2 = 4275,
                  .borderColor = {255, 0, 0},
                  .borderWidth = 2},
        .Label1 = {.place = {5280, 2280, 2535, 855},
                   .font = plat::FontSpec{.name = "Times New Roman", .size = 36, .bold = true},
                   .foreColor = {255, 128, 0},
                   .border = true,
                   .alignment = plat::Alignment::Centre},
        .Vai = {.place = {10920, 720, 735, 1215},
                .caption = "&Resetta",
                .graphical = true,
                .backColor = {255, 128, 128},
                .picture = pictures::CavaliereRosso,
                .tabIndex = 0},
        .Fine = {.place = {10920, 1920, 735, 495},
                 .graphical = true,
                 .picture = plat::pictures::Esci,
                 .tabIndex = 1},
        .Timer1 = {.interval = 1000},
    };
}

} // namespace

const Form1Layout& LayoutForm1() {
    // Built on the first call and shared from then on. It is const, so a form changes its own
    // controls and never this table.
    static const Form1Layout layout = Costruisci();
    return layout;
}

} // namespace velmo

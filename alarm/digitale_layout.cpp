// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/digitale_layout.h"

#include "alarm/modello_sveglia.h"
#include "platform/pictures/pictures.h"

namespace allarme {

namespace {

// Builds the table of settings for the alarm clock's window from one build's description. Most
// places, texts and colours are literals shared by both builds; the tick interval and the corners
// of three boxes come from the argument. Two helpers supply the recurring font and the look of the
// dial's numerals. The result is returned by value, and nothing is kept between calls.
plat::FontSpec SansSerif(float size) {
    return plat::FontSpec{.name = "MS Sans Serif", .size = size};
}

// A numeral of the dial: it frames the dial as it lies in the window's design size.
plat::LabelLayout Numerale(float left, float top, const char* caption) {
    // Callers pass the box's corner, so its centre lies 247.5 twips right and 187.5 down. "12" and
    // "6" share left 5760, with centres at heights 1027.5 and 7747.5; "3" and "9" centre at
    // 4387.5, exactly midway. Moving one numeral alone breaks that symmetry.
    return {.place = {left, top, 495, 375},
            .caption = caption,
            .font = SansSerif(12),
            .foreColor = {0, 0, 255},
            .border = true,
            .alignment = plat::Alignment::Centre};
}

} // namespace

DigitaleLayout LayoutDigitale(const Costruzione& c) {
    // Designated initialisers must follow the order in which the struct declares its members. The
    // heights here must suit the tops each build gives: for lumaria the readout ends at 0 + 735,
    // 15 twips below the help text's top at 720, while dravino leaves 960 - 855 = 105 between
    // them.
    return {
        .Finestra = {.caption = "Orologio Digitale.",
                     .clientWidth = 11880,
                     .clientHeight = 8595,
                     .windowState = plat::WindowState::Maximised,
                     .maxButton = false,
                     .font = SansSerif(24),
                     // The clock's back colour, which the load gives it, from the start: the
                     // surface is then filled once, not twice, before the window first shows.
                     .backColor = ModelloSveglia.Sfondo},
        .Text1 = {.place = {c.Messaggi.left, c.Messaggi.top, 2775, 285},
                  .font = SansSerif(8.25f),
                  .alignment = plat::Alignment::Centre},
        .Fine = {.place = {6960, 360, 495, 255},
                 .font = SansSerif(8.25f),
                 .graphical = true,
                 .backColor = {255, 128, 128},
                 .picture = plat::pictures::Esci},
        .Timer1 = {.interval = c.Intervallo, .enabled = true},
        .VELMO = {.place = {5160, 120, 1695, 495},
                  .caption = "Rintocco",
                  .font = SansSerif(18),
                  .foreColor = {255, 255, 0},
                  .backColor = plat::Colour{255, 0, 0},
                  .border = true,
                  .alignment = plat::Alignment::Centre},
        .Label8 = {.place = {c.Aiuto.left, c.Aiuto.top, 2775, 1095},
                   .caption = "Clicca sul form per la sveglia, se clicchi Rintocco verifichi "
                              "l'isomorfismo tenporale alla Ilvo Brassani e Ortensio Pelucchi.",
                   .font = SansSerif(9.75f),
                   .foreColor = {0, 64, 0},
                   .border = true,
                   .alignment = plat::Alignment::Centre},
        .Label3 = Numerale(5760, 840, "12"),
        .Label6 = Numerale(9240, 4200, "3"),
        .Label4 = Numerale(5760, 7560, "6"),
        .Label5 = Numerale(2280, 4200, "9"),
        .Label2 = {.place = {c.Lettura.left, c.Lettura.top, 2775, 735},
                   .foreColor = {0, 0, 192},
                   .border = true,
                   .alignment = plat::Alignment::Centre},
    };
}

} // namespace allarme

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/window/calcolatore_layout.h"

#include "pandeo/window/modello_pandeo.h"
#include "platform/pictures/pictures.h"

namespace pandeo {

namespace {

using plat::Alignment;
using plat::Colour;
using plat::FontSpec;

// Bold is off unless asked for, so Sans(8.25f) is the regular face and Sans(9.75f, true) the bold
// one.
FontSpec Sans(float size, bool bold = false) {
    return {.name = "MS Sans Serif", .size = size, .bold = bold};
}
const FontSpec SystemGrassetto{.name = "System", .size = 9.75f, .bold = true};

// The shared colours: Pesca backs the text boxes, Crema the three command buttons, Rosa the digits
// 1 to 9, and Giallo both the 0 key and the readout. Changing one recolours its whole group.
const Colour Pesca{255, 192, 128};
const Colour Crema{255, 224, 192};
const Colour Rosa{255, 128, 128};
const Colour Giallo{255, 255, 0};

// The clip-art drawn at its own size: 810 x 719 units at 1000 to the inch.

plat::TextBoxLayout Casella(plat::Place place, std::string text, std::optional<FontSpec> font) {
    // The text is real content of the box, not a hint that vanishes: Form_Click reads the month
    // and year prompts just as it reads typed input. A font of nullopt leaves the entry without a
    // font of its own, as Giorno and Datazione do.
    return {.place = place,
            .text = std::move(text),
            .font = std::move(font),
            .backColor = Pesca,
            .alignment = Alignment::Centre};
}

// The ampersand in a caption marks the letter after it as the access key. Each command needs its
// own letter: Calcola takes C, so Cancella marks its n, and Fine takes F.
plat::ButtonLayout Comando(plat::Place place, std::string caption) {
    return {.place = place, .caption = std::move(caption), .graphical = true, .backColor = Crema};
}

// Sets no colours; a label that needs one has it assigned afterwards, as Label1 and Label2 do.
// Neighbouring weekday headings overlap by 15 twips so that their borders coincide: Domenica ends
// at 120 + 375 = 495 while Lunedì starts at 480.
plat::LabelLayout Intestazione(plat::Place place, std::string caption, FontSpec font) {
    return {.place = place,
            .caption = std::move(caption),
            .font = font,
            .border = true,
            .alignment = Alignment::Centre};
}

// The caption is more than decoration: the window hands it to PremiTasto to say which key was
// pressed, so a new caption changes what the key does. Keys stand 600 twips apart and are 480
// wide, which leaves gaps of 120; the 0 key spans two columns with 480 + 120 + 480 = 1080.
plat::ButtonLayout Tasto(float left, float top, std::string caption, Colour back,
                         float width = 480) {
    return {.place = {left, top, width, 480},
            .caption = std::move(caption),
            .font = SystemGrassetto,
            .graphical = true,
            .backColor = back};
}

// At 1440 twips to the inch, 810 units give 1166.4 and 719 give 1035.36; rounded to whole
// multiples of 15 twips these are 1170 and 1035.
plat::ImageLayout Fiore(float left, float top) {
    return {.place = {left, top, 1170, 1035}, .picture = plat::pictures::Poinsettia};
}

// The keypad first, the 0 key having the focus when the window opens; then the calendar's
// boxes, the days-from-today boxes and the commands.
void NumeraTabulazione(CalcolatoreLayout& l) {
    int indice = 0;
    // Position in this list is the tab index: Number[0] gets 0, Decimal 18, MES 19 and Fine 25, so
    // an entry put in the middle shifts all those after it. The operators go in the order + - X /
    // =, which is not their array order; the array order itself must stay, because Accessi and the
    // click handlers pick operators by index.
    for (std::optional<int>* t :
         {&l.Number[0].tabIndex,   &l.Number[1].tabIndex,   &l.Number[2].tabIndex,
          &l.Number[3].tabIndex,   &l.Number[4].tabIndex,   &l.Number[5].tabIndex,
          &l.Number[6].tabIndex,   &l.Number[7].tabIndex,   &l.Number[8].tabIndex,
          &l.Number[9].tabIndex,   &l.Cancel.tabIndex,      &l.CancelEntry.tabIndex,
          &l.Operator[1].tabIndex, &l.Operator[3].tabIndex, &l.Operator[2].tabIndex,
          &l.Operator[0].tabIndex, &l.Operator[4].tabIndex, &l.Percent.tabIndex,
          &l.Decimal.tabIndex,     &l.MES.tabIndex,         &l.ANN.tabIndex,
          &l.Giorno.tabIndex,      &l.Datazione.tabIndex,   &l.Calcola.tabIndex,
          &l.Cancella.tabIndex,    &l.Fine.tabIndex})
        *t = indice++;
}

CalcolatoreLayout Costruisci() {
    const Colour arancio{255, 128, 0};
    // Designated initialisers must follow the order in which CalcolatoreLayout declares its
    // fields, so a field moved there has to move here too. Places read left, top, width, height.
    CalcolatoreLayout l{
        .Modulo = {.caption = "Calendario Perpetuo con La Calcolatrice.",
                   .clientWidth = 8265,
                   .clientHeight = 8070,
                   .screenPlace = plat::Place{2580, 1485, 0, 0},
                   .borderStyle = plat::BorderStyle::FixedSingle,
                   .maxButton = false,
                   .minButton = false,
                   .font = Sans(8.25f, true),
                   // The clock's back colour, which Load sets again; holding it from the
                   // start spares repainting the whole surface before the window first shows.
                   .backColor = ModelloPandeo.Sfondo},

        .MES = Casella({3840, 120, 1215, 360}, "Mese (1,..,12)", Sans(8.25f)),
        .ANN = Casella({3840, 600, 1215, 360}, "Anno (esteso)", Sans(8.25f)),
        .Calcola = Comando({5160, 3000, 975, 375}, "&Calcola"),
        .Cancella = Comando({6240, 3000, 975, 375}, "Ca&ncella"),
        .Fine = Comando({7320, 3000, 855, 375}, "&Fine"),

        .Domenica = Intestazione({120, 0, 375, 255}, "Dom", Sans(8.25f)),
        .Lunedì = Intestazione({480, 0, 495, 255}, "Lun", Sans(8.25f)),
        .Martedì = Intestazione({960, 0, 495, 255}, "Mar", Sans(8.25f)),
        .Mercoledì = Intestazione({1440, 0, 375, 255}, "Mer", Sans(8.25f)),
        .Giovedì = Intestazione({1800, 0, 495, 255}, "Giov", Sans(8.25f)),
        .Venerdì = Intestazione({2280, 0, 495, 255}, "Ven", Sans(8.25f)),
        .Sabato = Intestazione({2760, 0, 495, 255}, "Sab", Sans(8.25f)),
        .Giorni = Intestazione({120, 2040, 375, 375}, "", Sans(12)),
        .GM = Intestazione({600, 2040, 1815, 375}, "giorni ha il mese", Sans(12)),
        .Mese = Intestazione({2520, 2040, 1935, 375}, "", Sans(12)),
        .Testo = Intestazione({120, 2520, 3015, 375}, "Calendario Perpetuo", SystemGrassetto),
        .Etichetta = Intestazione({120, 3000, 4335, 1215},
                                  "Questo  programma  stampa  un calendario per un qualsiasi "
                                  "mese di un qualsiasi anno compreso fra il 1582 e il 4902.",
                                  Sans(12)),
        .Bisestile =
            Intestazione({120, 4320, 3015, 375}, "Questo è un anno bisestile!", SystemGrassetto),
        .Label1 =
            [] {
                // This l is the lambda's own label and hides the layout being built around it. The
                // lambda, called on the spot, allows a colour to be set on the label before it
                // becomes the field's value.
                auto l =
                    Intestazione({5160, 3480, 3015, 615},
                                 "Il Nuovo Modo di portare avanti il Vecchio.", Sans(9.75f, true));
                l.foreColor = Colour{0, 0, 255};
                return l;
            }(),

        .Giorno = Casella({3240, 2520, 1215, 375}, "La Data", std::nullopt),
        .Datazione = Casella({3240, 4320, 1215, 375}, "Tempo in gg.", std::nullopt),

        .Readout = {.place = {5160, 105, 3000, 375},
                    .caption = "0.",
                    .font = Sans(12, true),
                    .foreColor = Colour{0, 0, 0},
                    .backColor = Giallo,
                    .border = true,
                    .alignment = Alignment::Right},
        .Number = {Tasto(5160, 2400, "0", Giallo, 1080), Tasto(5160, 1800, "1", Rosa),
                   Tasto(5760, 1800, "2", Rosa), Tasto(6360, 1800, "3", Rosa),
                   Tasto(5160, 1200, "4", Rosa), Tasto(5760, 1200, "5", Rosa),
                   Tasto(6360, 1200, "6", Rosa), Tasto(5160, 600, "7", Rosa),
                   Tasto(5760, 600, "8", Rosa), Tasto(6360, 600, "9", Rosa)},
        .Operator = {Tasto(7680, 1800, "/", arancio), Tasto(7080, 1200, "+", arancio),
                     Tasto(7080, 1800, "X", arancio), Tasto(7680, 1200, "-", arancio),
                     Tasto(7080, 2400, "=", Colour{128, 128, 255})},
        .Cancel = Tasto(7080, 600, "C", Colour{192, 192, 255}),
        .CancelEntry = Tasto(7680, 600, "CE", Colour{255, 128, 255}),
        .Decimal = Tasto(6360, 2400, ".", Colour{255, 0, 255}),
        .Percent = Tasto(7680, 2400, "%", Colour{128, 255, 255}),

        .Label2 =
            [] {
                // Built like Label1, for the same reason: the text colour is added after
                // Intestazione returns.
                auto l = Intestazione({120, 5880, 3975, 975}, "Label2", Sans(36, true));
                l.foreColor = Colour{255, 0, 0};
                return l;
            }(),
        .Timer1 = {.interval = 1, .enabled = true},

        .Image3 = {Fiore(2160, 840), Fiore(0, 480)},
        .Image1 = {Fiore(1440, 4800), Fiore(120, 6960)},
        .Image4 = Fiore(2880, 6960),
    };
    // Runs once the whole table exists, because it writes through pointers into the entries of l;
    // the pointers are not kept after the loop.
    NumeraTabulazione(l);
    return l;
}

} // namespace

const CalcolatoreLayout& LayoutCalcolatore() {
    // A static local is initialised on the first call only, even if threads race to it, and lives
    // until the program ends, so callers may keep the reference.
    static const CalcolatoreLayout layout = Costruisci();
    return layout;
}

} // namespace pandeo

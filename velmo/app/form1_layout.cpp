// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/app/form1_layout.h"

#include "platform/pictures/pictures.h"
#include "platform/runtime/failure.h"
#include "velmo/app/pictures.h"

namespace velmo::form1_layout {

plat::FormLayout Form1() {
    return {.caption = "Orologio",
            .clientWidth = 12000,
            .clientHeight = 9000,
            .windowState = plat::WindowState::Maximised,
            .borderStyle = plat::BorderStyle::None,
            .showInTaskbar = false,
            .backColor = plat::Colour{255, 192, 192}};
}

// The pictures are made after the other window-less controls, which would put them on
// top: they lie under them, Image1(1) lowest, then Image1(0) and Image3 3, 2, 0, 1.
plat::ImageLayout Image1(int index) {
    switch (index) {
    case 0:
        return {
            .place = {120, 4560, 2280, 1815}, .picture = pictures::Inverno, .stackFromBottom = 1};
    case 1:
        return {
            .place = {9600, 6480, 2280, 1815}, .picture = pictures::Inverno, .stackFromBottom = 0};
    }
    plat::Raise(plat::ErrorCode::IndexOutOfRange);
}

plat::ImageLayout Image3(int index) {
    static const plat::Place places[] = {
        {8400, 7800, 1170, 1035},
        {1560, 6720, 1170, 1035},
        {9360, 1320, 1170, 1035},
        {2640, 1320, 1170, 1035},
    };
    static const int fromBottom[] = {4, 5, 3, 2};
    if (index < 0 || index > 3)
        plat::Raise(plat::ErrorCode::IndexOutOfRange);
    return {.place = places[index],
            .picture = plat::pictures::Poinsettia,
            .stackFromBottom = fromBottom[index]};
}

plat::LabelLayout Label3() {
    return {.place = {3960, 120, 5175, 495},
            .caption = "Orologio Digitale",
            .font = plat::FontSpec{.name = "MS Sans Serif", .size = 13.5f},
            .border = true,
            .alignment = plat::Alignment::Centre};
}

plat::LabelLayout Label2() {
    return {.place = {5160, 4080, 2775, 735},
            .caption = "Brunalda",
            .font = plat::FontSpec{.name = "Monotype Corsiva", .size = 27.75f, .italic = true},
            .foreColor = {0, 0, 255},
            .border = true,
            .alignment = plat::Alignment::Centre};
}

plat::ShapeLayout Shape1() {
    return {.place = {3480, 4200, 255, 255},
            .shape = plat::ShapeKind::Circle,
            .borderColor = {192, 0, 0},
            .fillColor = {192, 0, 0},
            .solidFill = true};
}

plat::LineLayout Line3() {
    return {.x1 = 1800,
            .y1 = 4320,
            .x2 = 3600,
            .y2 = 4320,
            .borderColor = {0, 0, 255},
            .borderWidth = 5};
}

plat::LineLayout Line2() {
    return {.x1 = 1800,
            .y1 = 6600,
            .x2 = 3600,
            .y2 = 4320,
            .borderColor = {255, 255, 0},
            .borderWidth = 3};
}

plat::LineLayout Line1() {
    return {.x1 = 3600,
            .y1 = 2040,
            .x2 = 3600,
            .y2 = 4275,
            .borderColor = {255, 0, 0},
            .borderWidth = 2};
}

plat::LabelLayout Label1() {
    return {.place = {5280, 2280, 2535, 855},
            .font = plat::FontSpec{.name = "Times New Roman", .size = 36, .bold = true},
            .foreColor = {255, 128, 0},
            .border = true,
            .alignment = plat::Alignment::Centre};
}

plat::ButtonLayout Vai() {
    return {.place = {10920, 720, 735, 1215},
            .caption = "&Resetta",
            .graphical = true,
            .backColor = {255, 128, 128},
            .picture = pictures::CavaliereRosso,
            .tabIndex = 0};
}

plat::ButtonLayout Fine() {
    return {.place = {10920, 1920, 735, 495},
            .graphical = true,
            .picture = plat::pictures::Esci,
            .tabIndex = 1};
}

plat::TimerLayout Timer1() {
    return {.interval = 1000};
}

} // namespace velmo::form1_layout

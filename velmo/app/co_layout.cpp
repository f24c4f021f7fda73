// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmo/app/co_layout.h"

#include "velmo/app/pictures.h"

namespace velmo::co_layout {

namespace {

const plat::FontSpec Grande{.name = "MS Sans Serif", .size = 24};

} // namespace

plat::FormLayout CO() {
    return {.caption = "Cambia Orario",
            .clientWidth = 2160,
            .clientHeight = 2280,
            .borderStyle = plat::BorderStyle::Sizable,
            .maxButton = false,
            .minButton = false,
            .picture = pictures::Lente};
}

plat::TextBoxLayout Text() {
    return {.place = {0, 0, 2175, 615},
            .text = "Cambia",
            .font = Grande,
            .backColor = {255, 128, 0},
            .foreColor = {255, 255, 0},
            .alignment = plat::Alignment::Centre,
            .toolTip = "Orario",
            .tabIndex = 0};
}

plat::LabelLayout Label() {
    return {.place = {0, 600, 2175, 495},
            .caption = "Data",
            .font = Grande,
            .foreColor = {255, 255, 255},
            .backColor = plat::Colour{0, 192, 0},
            .border = true,
            .alignment = plat::Alignment::Centre,
            .toolTip = "Data Odierna"};
}

plat::ButtonLayout Azzera() {
    return {.place = {0, 1080, 735, 1215},
            .caption = "Azzera",
            .graphical = true,
            .backColor = {255, 128, 0},
            .picture = pictures::CavaliereRosso,
            .toolTip = "Azzera",
            .tabIndex = 1};
}

plat::ButtonLayout GO() {
    return {.place = {720, 1080, 735, 1215},
            .graphical = true,
            .backColor = {255, 128, 128},
            .picture = pictures::Lente,
            .toolTip = "Riparti",
            .tabIndex = 2};
}

plat::ButtonLayout Ferma() {
    return {.place = {1440, 1080, 735, 1215},
            .caption = "&Ferma",
            .graphical = true,
            .backColor = {0, 192, 0},
            .picture = pictures::CavaliereViola,
            .toolTip = "Pausa",
            .tabIndex = 3};
}

plat::TimerLayout Timer1() {
    return {.interval = 1000};
}

} // namespace velmo::co_layout

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace allarme {

// A place on the window, in twips.
struct Punto {
    float left, top;
};

// All that tells the two builds of the alarm clock apart: the tick rate, whether the
// credit animation plays on Activate, and where the column of readout, help text and
// alarm messages stands.
struct Costruzione {
    const char* Nome; // the program's name, which titles its message boxes
    int Intervallo;   // of Timer1, in ms
    bool Animazione;
    Punto Lettura;  // Label2
    Punto Aiuto;    // Label8
    Punto Messaggi; // Text1
};

// Ticks once a second and plays the credits; its column stands at the top right.
inline constexpr Costruzione Lumaria{
    .Nome = "lumaria",
    .Intervallo = 1000,
    .Animazione = true,
    .Lettura = {9000, 0},
    .Aiuto = {9000, 720},
    .Messaggi = {9000, 1800},
};

// Ticks every millisecond, without credits; its column stands at the top left.
inline constexpr Costruzione Dravino{
    .Nome = "dravino",
    .Intervallo = 1,
    .Animazione = false,
    .Lettura = {120, 120},
    .Aiuto = {120, 960},
    .Messaggi = {120, 2160},
};

} // namespace allarme

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/variant.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pandeo {

// The texts the readout is composed from.
struct TestiFissi {
    std::string zero;         // "0,"
    std::string virgola;      // ","
    std::string zeroNegativo; // "-0,"
};

// How operands are read from texts and results written back. The engine keeps to these
// and calls nothing else, so any pair with the regional results will do.
struct Conversioni {
    std::function<std::string(const plat::Variant&)> ValueText;
    std::function<double(const plat::Variant&)> DoubleValue;
};

// The pocket calculator: one key at a time turns into a new readout in Display. Each
// key's steps run in a fixed order; a failing conversion (an operand that spells no
// number, one beyond a double's range, a result beyond it) or a count of operands past
// 16 bits raises the run-time failure from the step where it happens, and the fields
// stay as the steps before it left them. C, followed by Inizializza, always recovers.
class Calcolatrice {
  public:
    // Starts reset, as after Inizializza; both operands and CopiaDisplay empty.
    Calcolatrice(TestiFissi testi, Conversioni conversioni);

    void Inizializza();
    void TastoCifra(const std::string& cifra); // "0" to "9"
    void TastoVirgola();
    void TastoPercento();
    // "/", "+", "X", "-" or "="; true when the division-by-zero message is due.
    [[nodiscard]] bool TastoOperatore(const std::string& simbolo);
    // Clears the readout and both operands; the window's Load follows with Inizializza.
    void TastoC();
    // Discards the entry being typed, nothing else.
    void TastoCE();

    // The state the window reads after every key; only the keys above change it.
    std::string Display;
    plat::Variant PrimoOperando;
    plat::Variant SecondoOperando;
    std::int16_t VirgolaDigitata = 0; // 0 false, -1 true
    std::int16_t NumeroOperandi = 0;
    plat::Variant UltimoTasto;      // "NESSUNO", "NUM", "NEG", "OP" or "CE"
    plat::Variant OperatoreSospeso; // " ", "/", "+", "X", "-", "=" or "%"
    plat::Variant CopiaDisplay;

  private:
    bool calcola();
    std::size_t posizioneVirgola() const;

    TestiFissi testi_;
    Conversioni conv_;
    // Where the last digit key left the mark, and Display's length then.
    std::size_t virgolaNota_ = 0;
    std::size_t lunghezzaNota_ = 0;
};

} // namespace pandeo

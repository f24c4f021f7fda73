// SPDX-License-Identifier: GPL-3.0-or-later
#include "pandeo/engine/calcolatrice.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace pandeo {

namespace {

const std::string kMeno = "-";

// The kinds of input and the operators are texts compared whole and exactly.
bool e(const plat::Variant& campo, std::string_view testo) {
    return campo.IsText() && campo.Text() == testo;
}

// A sum, product or quotient beyond a double would show as an infinity and poison every
// later result; it is refused as an overflow before it is stored.
double entroIlDouble(double risultato) {
    if (!std::isfinite(risultato))
        plat::Raise(plat::ErrorCode::Overflow);
    return risultato;
}

} // namespace

Calcolatrice::Calcolatrice(TestiFissi testi, Conversioni conversioni)
    : testi_(std::move(testi)), conv_(std::move(conversioni)) {
    Inizializza();
}

void Calcolatrice::Inizializza() {
    VirgolaDigitata = 0;
    NumeroOperandi = 0;
    UltimoTasto = "NESSUNO";
    OperatoreSospeso = " ";
    Display = testi_.zero;
}

void Calcolatrice::TastoC() {
    Display = testi_.zero;
    PrimoOperando = std::int16_t{0};
    SecondoOperando = std::int16_t{0};
}

void Calcolatrice::TastoCE() {
    Display = testi_.zero;
    VirgolaDigitata = 0;
    UltimoTasto = "CE";
}

void Calcolatrice::TastoCifra(const std::string& cifra) {
    if (!e(UltimoTasto, "NUM")) {
        Display = testi_.virgola;
        VirgolaDigitata = 0;
    }
    if (VirgolaDigitata != 0) {
        Display += cifra;
    } else { // whole digits go in before the mark, in place: a long entry is not copied
        const std::size_t virgola = posizioneVirgola();
        if (virgola != std::string::npos)
            Display.resize(virgola);
        Display += cifra;
        Display += testi_.virgola;
    }
    if (e(UltimoTasto, "NEG"))
        Display = kMeno + Display;
    UltimoTasto = "NUM";
    if (VirgolaDigitata == 0) {
        virgolaNota_ = Display.size() - testi_.virgola.size();
        lunghezzaNota_ = Display.size();
    }
}

// The first mark in Display. While whole digits are typed only the digit keys write
// Display, or C its zero text, so the place the last digit left the mark in is still the
// mark's when the length is the same and the mark stands there; a long entry is then not
// searched again at every digit.
std::size_t Calcolatrice::posizioneVirgola() const {
    if (Display.size() == lunghezzaNota_ &&
        Display.compare(virgolaNota_, testi_.virgola.size(), testi_.virgola) == 0)
        return virgolaNota_;
    return Display.find(testi_.virgola);
}

void Calcolatrice::TastoVirgola() {
    if (e(UltimoTasto, "NEG"))
        Display = testi_.zeroNegativo;
    else if (!e(UltimoTasto, "NUM"))
        Display = testi_.zero;
    VirgolaDigitata = -1;
    UltimoTasto = "NUM";
}

void Calcolatrice::TastoPercento() {
    Display = conv_.ValueText(conv_.DoubleValue(Display) / 100);
    UltimoTasto = "OP";
    OperatoreSospeso = "%";
    // Counts an operand without taking one, whatever the count.
    NumeroOperandi = plat::Add16(NumeroOperandi, 1);
}

bool Calcolatrice::TastoOperatore(const std::string& simbolo) {
    bool divisionePerZero = false;
    CopiaDisplay = Display;
    if (e(UltimoTasto, "NUM"))
        NumeroOperandi = plat::Add16(NumeroOperandi, 1);

    if (NumeroOperandi == 0) {
        if (simbolo == "-" && !e(UltimoTasto, "NEG")) {
            Display = kMeno + Display;
            UltimoTasto = "NEG";
        }
    } else if (NumeroOperandi == 1) {
        PrimoOperando = Display;
        // After "=" a minus subtracts from the result; otherwise, with no new entry, it
        // begins a negative one.
        if (simbolo == "-" && !e(UltimoTasto, "NUM") && !e(OperatoreSospeso, "=")) {
            Display = kMeno;
            UltimoTasto = "NEG";
        }
    } else if (NumeroOperandi == 2) {
        divisionePerZero = calcola();
        Display = conv_.ValueText(PrimoOperando);
        NumeroOperandi = 1;
    }
    // From 3 operands on nothing is computed until C.

    if (!e(UltimoTasto, "NEG")) {
        UltimoTasto = "OP";
        OperatoreSospeso = simbolo;
    }
    return divisionePerZero;
}

// The pending operation on the two operands; PrimoOperando takes the result. True, with
// PrimoOperando kept as it was taken, when it is a division by a second operand that
// reads as zero.
bool Calcolatrice::calcola() {
    SecondoOperando = CopiaDisplay;
    const plat::Variant& op = OperatoreSospeso;
    if (e(op, "=")) {
        PrimoOperando = conv_.DoubleValue(SecondoOperando);
        return false;
    }
    if (e(op, "/") && conv_.DoubleValue(SecondoOperando) == 0)
        return true;
    if (!e(op, "+") && !e(op, "-") && !e(op, "X") && !e(op, "/") && !e(op, "%"))
        return false; // no operator yet

    const double a = conv_.DoubleValue(PrimoOperando);
    const double b = conv_.DoubleValue(SecondoOperando);
    double risultato;
    if (e(op, "+"))
        risultato = a + b;
    else if (e(op, "-"))
        risultato = a - b;
    else if (e(op, "/"))
        risultato = a / b;
    else // "X", and "%", which multiplies by the percent value
        risultato = a * b;
    PrimoOperando = entroIlDouble(risultato);
    return false;
}

} // namespace pandeo

// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator does with what it cannot read or hold: the key raises the run-time
// failure (the window shows its description), the fields stay as the steps before it left
// them, and C brings back a calculator that works.
#include "pandeo/engine/calcolatrice_piattaforma.h"
#include "platform/runtime/failure.h"
#include "tastiera.h"
#include "variante.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using plat::ErrorCode;
using tastiera::Cifre;

class CalcolatriceLimiti : public testing::Test {
  protected:
    void Digita(const std::string& sequenza) {
        for (const auto& tasto : tastiera::Tasti(sequenza))
            tastiera::Premi(calc, tasto);
    }

    // The failure a key raises; Unexpected (and a test failure) when it raises none.
    ErrorCode Fallisce(const std::string& tasto) {
        try {
            tastiera::Premi(calc, tasto);
        } catch (const plat::Failure& f) {
            return f.Code();
        }
        ADD_FAILURE() << "key " << tasto << " did not fail";
        return ErrorCode::Unexpected;
    }

    void ExpectCRecovers() {
        Digita("C 2 + 3 =");
        EXPECT_EQ(calc.Display, "5");
        EXPECT_EQ(calc.NumeroOperandi, 1);
    }

    pandeo::Calcolatrice calc = pandeo::CalcolatriceDellaPiattaforma();
};

TEST_F(CalcolatriceLimiti, TheLoneMinusTakenAsFirstOperandFailsWhenItIsRead) {
    Digita("5 + - +"); // the second "+" takes the readout "-" as the first operand
    EXPECT_EQ(Descrivi(calc.PrimoOperando), "text -");
    Digita("2");
    EXPECT_EQ(Fallisce("="), ErrorCode::TypeMismatch);
    EXPECT_EQ(calc.Display, "-2,");
    EXPECT_EQ(calc.NumeroOperandi, 2);
    EXPECT_EQ(Descrivi(calc.PrimoOperando), "text -");
    EXPECT_EQ(Descrivi(calc.SecondoOperando), "text -2,");
    EXPECT_EQ(Descrivi(calc.UltimoTasto), "text NUM");
    EXPECT_EQ(Descrivi(calc.OperatoreSospeso), "text +");
    ExpectCRecovers();
}

TEST_F(CalcolatriceLimiti, ALoneMinusBeforeADivisionByZeroIsNeverRead) {
    Digita("5 / - + 0");
    EXPECT_TRUE(tastiera::Premi(calc, "="));
    EXPECT_EQ(calc.Display, "-"); // the first operand as it was taken
}

TEST_F(CalcolatriceLimiti, PercentOfTheLoneMinusFailsAndChangesNothing) {
    Digita("5 + -");
    EXPECT_EQ(Fallisce("%"), ErrorCode::TypeMismatch);
    EXPECT_EQ(calc.Display, "-");
    EXPECT_EQ(calc.NumeroOperandi, 1);
    EXPECT_EQ(Descrivi(calc.UltimoTasto), "text NEG");
    EXPECT_EQ(Descrivi(calc.OperatoreSospeso), "text +");
    ExpectCRecovers();
}

const std::string kTroppoLungo = Cifre("1" + std::string(400, '0'));

TEST_F(CalcolatriceLimiti, AnEntryTooLongToReadOverflowsWhereverItIsRead) {
    Digita(kTroppoLungo);
    const std::string entrata = calc.Display;
    EXPECT_EQ(Fallisce("%"), ErrorCode::Overflow);
    EXPECT_EQ(calc.Display, entrata);
    EXPECT_EQ(Descrivi(calc.UltimoTasto), "text NUM");
    EXPECT_EQ(calc.NumeroOperandi, 0);

    Digita("+ 1"); // taken as a text, not read yet
    EXPECT_EQ(Fallisce("="), ErrorCode::Overflow);
    EXPECT_EQ(Descrivi(calc.PrimoOperando), "text " + entrata);
    EXPECT_EQ(calc.Display, "1,");
    ExpectCRecovers();

    Digita("5 + 3 = " + kTroppoLungo); // as the operand of "="
    EXPECT_EQ(Fallisce("="), ErrorCode::Overflow);
    EXPECT_EQ(Descrivi(calc.PrimoOperando), "double 8");
    ExpectCRecovers();
}

// Operands of 9E+307 and 1E+308 typed in full.
const std::string kNoveE307 = Cifre("9" + std::string(307, '0'));
const std::string kUnoE308 = Cifre("1" + std::string(308, '0'));

TEST_F(CalcolatriceLimiti, AResultBeyondADoubleOverflowsAndKeepsTheFirstOperand) {
    struct Caso {
        std::string primo, resto; // keys of the first operand, then the rest up to "="
    } casi[] = {
        {kNoveE307, "+ " + kNoveE307}, {"- " + kNoveE307, "- " + kNoveE307},
        {kUnoE308, "X 1 0"},           {kUnoE308, "/ . 1"},
        {kUnoE308, "+ 5 0 0 0 %"}, // the percent value multiplies
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.primo.substr(0, 3) + "... " + c.resto.substr(0, 7));
        Digita("C " + c.primo + " " + c.resto);
        const std::string preso = Descrivi(calc.PrimoOperando);
        EXPECT_EQ(Fallisce("="), ErrorCode::Overflow);
        EXPECT_EQ(Descrivi(calc.PrimoOperando), preso);
        EXPECT_EQ(calc.NumeroOperandi, 2);
        ExpectCRecovers();
    }
}

TEST_F(CalcolatriceLimiti, TheLargestResultsShowInExponentForm) {
    Digita(kUnoE308 + " X 1 =");
    EXPECT_EQ(calc.Display, "1E+308");
    Digita("/ " + kUnoE308 + " / " + kUnoE308 + " =");
    EXPECT_EQ(calc.Display, "1E-308");
}

TEST_F(CalcolatriceLimiti, TheCountOfOperandsStopsAt32767WithAnOverflow) {
    Digita("5 + 3 % 4 ="); // count 3: from here on it only grows
    while (calc.NumeroOperandi < 32767)
        Digita("1 +");
    EXPECT_EQ(calc.Display, "1,");

    Digita("7");
    EXPECT_EQ(Fallisce("+"), ErrorCode::Overflow);
    EXPECT_EQ(calc.NumeroOperandi, 32767);
    EXPECT_EQ(Descrivi(calc.CopiaDisplay), "text 7,");
    EXPECT_EQ(Descrivi(calc.UltimoTasto), "text NUM");

    EXPECT_EQ(Fallisce("%"), ErrorCode::Overflow);
    EXPECT_EQ(calc.NumeroOperandi, 32767);
    EXPECT_EQ(calc.Display, "0,07");
    ExpectCRecovers();
}

// An entry far longer than any double keeps every digit in order, in front of the mark
// and after it, whatever reset came between; reading it overflows.
TEST_F(CalcolatriceLimiti, ALongEntryKeepsEveryDigit) {
    std::string cifre;
    for (int i = 0; i < 20000; ++i)
        cifre += static_cast<char>('0' + (i * 7) % 10);
    Digita(Cifre(cifre));
    EXPECT_EQ(calc.Display, cifre + ",");
    Digita(". 4 2");
    EXPECT_EQ(calc.Display, cifre + ",42");
    Digita("+ 1");
    EXPECT_EQ(Fallisce("="), ErrorCode::Overflow);

    // C alone, without the reset that the window runs after it, leaves an entry being
    // composed on the zero text; the digits go in before its mark.
    Digita("C 1 2");
    calc.TastoC();
    Digita("3");
    EXPECT_EQ(calc.Display, "03,");
    Digita("C - 1 2 3 4");
    EXPECT_EQ(calc.Display, "-1234,");
    Digita("CE 5");
    EXPECT_EQ(calc.Display, "5,");
}

} // namespace

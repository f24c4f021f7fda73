// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator does with what it cannot read or hold: the key raises the run-time
// failure (the window shows its description), the fields stay as the steps before it left
// them, and C brings back a calculator that works.
#include "keys.h"
#include "pandeo/engine/calcolatrice_piattaforma.h"
#include "platform/runtime/failure.h"
#include "variant_words.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using keys::Digits;
using plat::ErrorCode;

class CalcolatriceLimits : public testing::Test {
  protected:
    void Type(const std::string& sequenza) {
        for (const auto& tasto : keys::Keys(sequenza))
            keys::Press(calc, tasto);
    }

    // The failure a key raises; Unexpected (and a test failure) when it raises none.
    ErrorCode ExpectFails(const std::string& tasto) {
        try {
            keys::Press(calc, tasto);
        } catch (const plat::Failure& f) {
            return f.Code();
        }
        ADD_FAILURE() << "key " << tasto << " did not fail";
        return ErrorCode::Unexpected;
    }

    void ExpectCRecovers() {
        Type("C 2 + 3 =");
        EXPECT_EQ(calc.Display, "5");
        EXPECT_EQ(calc.NumeroOperandi, 1);
    }

    pandeo::Calcolatrice calc = pandeo::CalcolatriceDellaPiattaforma();
};

TEST_F(CalcolatriceLimits, TheLoneMinusTakenAsFirstOperandFailsWhenItIsRead) {
    Type("5 + - +"); // the second "+" takes the readout "-" as the first operand
    EXPECT_EQ(Describe(calc.PrimoOperando), "text -");
    Type("2");
    EXPECT_EQ(ExpectFails("="), ErrorCode::TypeMismatch);
    EXPECT_EQ(calc.Display, "-2,");
    EXPECT_EQ(calc.NumeroOperandi, 2);
    EXPECT_EQ(Describe(calc.PrimoOperando), "text -");
    EXPECT_EQ(Describe(calc.SecondoOperando), "text -2,");
    EXPECT_EQ(Describe(calc.UltimoTasto), "text NUM");
    EXPECT_EQ(Describe(calc.OperatoreSospeso), "text +");
    ExpectCRecovers();
}

TEST_F(CalcolatriceLimits, ALoneMinusBeforeADivisionByZeroIsNeverRead) {
    Type("5 / - + 0");
    EXPECT_TRUE(keys::Press(calc, "="));
    EXPECT_EQ(calc.Display, "-"); // the first operand as it was taken
}

TEST_F(CalcolatriceLimits, PercentOfTheLoneMinusFailsAndChangesNothing) {
    Type("5 + -");
    EXPECT_EQ(ExpectFails("%"), ErrorCode::TypeMismatch);
    EXPECT_EQ(calc.Display, "-");
    EXPECT_EQ(calc.NumeroOperandi, 1);
    EXPECT_EQ(Describe(calc.UltimoTasto), "text NEG");
    EXPECT_EQ(Describe(calc.OperatoreSospeso), "text +");
    ExpectCRecovers();
}

const std::string kTroppoLungo = Digits("1" + std::string(400, '0'));

TEST_F(CalcolatriceLimits, AnEntryTooLongToReadOverflowsWhereverItIsRead) {
    Type(kTroppoLungo);
    const std::string entrata = calc.Display;
    EXPECT_EQ(ExpectFails("%"), ErrorCode::Overflow);
    EXPECT_EQ(calc.Display, entrata);
    EXPECT_EQ(Describe(calc.UltimoTasto), "text NUM");
    EXPECT_EQ(calc.NumeroOperandi, 0);

    Type("+ 1"); // taken as a text, not read yet
    EXPECT_EQ(ExpectFails("="), ErrorCode::Overflow);
    EXPECT_EQ(Describe(calc.PrimoOperando), "text " + entrata);
    EXPECT_EQ(calc.Display, "1,");
    ExpectCRecovers();

    Type("5 + 3 = " + kTroppoLungo); // as the operand of "="
    EXPECT_EQ(ExpectFails("="), ErrorCode::Overflow);
    EXPECT_EQ(Describe(calc.PrimoOperando), "double 8");
    ExpectCRecovers();
}

// Operands of 9E+307 and 1E+308 typed in full.
const std::string kNoveE307 = Digits("9" + std::string(307, '0'));
const std::string kUnoE308 = Digits("1" + std::string(308, '0'));

TEST_F(CalcolatriceLimits, AResultBeyondADoubleOverflowsAndKeepsTheFirstOperand) {
    struct Case {
        std::string primo, resto; // keys of the first operand, then the rest up to "="
    } cases[] = {
        {kNoveE307, "+ " + kNoveE307}, {"- " + kNoveE307, "- " + kNoveE307},
        {kUnoE308, "X 1 0"},           {kUnoE308, "/ . 1"},
        {kUnoE308, "+ 5 0 0 0 %"}, // the percent value multiplies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.primo.substr(0, 3) + "... " + c.resto.substr(0, 7));
        Type("C " + c.primo + " " + c.resto);
        const std::string preso = Describe(calc.PrimoOperando);
        EXPECT_EQ(ExpectFails("="), ErrorCode::Overflow);
        EXPECT_EQ(Describe(calc.PrimoOperando), preso);
        EXPECT_EQ(calc.NumeroOperandi, 2);
        ExpectCRecovers();
    }
}

TEST_F(CalcolatriceLimits, TheLargestResultsShowInExponentForm) {
    Type(kUnoE308 + " X 1 =");
    EXPECT_EQ(calc.Display, "1E+308");
    Type("/ " + kUnoE308 + " / " + kUnoE308 + " =");
    EXPECT_EQ(calc.Display, "1E-308");
}

TEST_F(CalcolatriceLimits, TheCountOfOperandsStopsAt32767WithAnOverflow) {
    Type("5 + 3 % 4 ="); // count 3: from here on it only grows
    while (calc.NumeroOperandi < 32767)
        Type("1 +");
    EXPECT_EQ(calc.Display, "1,");

    Type("7");
    EXPECT_EQ(ExpectFails("+"), ErrorCode::Overflow);
    EXPECT_EQ(calc.NumeroOperandi, 32767);
    EXPECT_EQ(Describe(calc.CopiaDisplay), "text 7,");
    EXPECT_EQ(Describe(calc.UltimoTasto), "text NUM");

    EXPECT_EQ(ExpectFails("%"), ErrorCode::Overflow);
    EXPECT_EQ(calc.NumeroOperandi, 32767);
    EXPECT_EQ(calc.Display, "0,07");
    ExpectCRecovers();
}

// An entry far longer than any double keeps every digit in order, in front of the mark
// and after it, whatever reset came between; reading it overflows.
TEST_F(CalcolatriceLimits, ALongEntryKeepsEveryDigit) {
    std::string cifre;
    for (int i = 0; i < 20000; ++i)
        cifre += static_cast<char>('0' + (i * 7) % 10);
    Type(Digits(cifre));
    EXPECT_EQ(calc.Display, cifre + ",");
    Type(". 4 2");
    EXPECT_EQ(calc.Display, cifre + ",42");
    Type("+ 1");
    EXPECT_EQ(ExpectFails("="), ErrorCode::Overflow);

    // C alone, without the reset that the window runs after it, leaves an entry being
    // composed on the zero text; the digits go in before its mark.
    Type("C 1 2");
    calc.TastoC();
    Type("3");
    EXPECT_EQ(calc.Display, "03,");
    Type("C - 1 2 3 4");
    EXPECT_EQ(calc.Display, "-1234,");
    Type("CE 5");
    EXPECT_EQ(calc.Display, "5,");
}

} // namespace

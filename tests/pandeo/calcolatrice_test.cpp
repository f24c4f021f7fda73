// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"
#include "pandeo/engine/calcolatrice_piattaforma.h"
#include "platform/runtime/failure.h"
#include "variant_words.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using keys::Keys;
using keys::Press;
using pandeo::Calcolatrice;

const plat::Variant vuoto;

struct Fields {
    std::string ultimoTasto;
    int numeroOperandi;
    std::string operatoreSospeso;
    plat::Variant primoOperando;
};

struct Sequence {
    std::string tasti;
    std::vector<std::string> letture;         // readout after each key
    std::map<std::size_t, Fields> campi = {}; // fields after the key at that index
    int divisionePerZero = -1;                // the key that asks for the message
};

void PrintTo(const Sequence& s, std::ostream* os) {
    *os << '"' << s.tasti << '"';
}

class KeySequences : public testing::TestWithParam<Sequence> {};

TEST_P(KeySequences, ReadoutAfterEveryKeyAndTheFields) {
    const Sequence& s = GetParam();
    const auto tasti = Keys(s.tasti);
    ASSERT_EQ(tasti.size(), s.letture.size()) << "the case lists a readout per key";
    Calcolatrice calc = pandeo::CalcolatriceDellaPiattaforma();
    for (std::size_t i = 0; i < tasti.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "key " << i << " \"" << tasti[i] << '"');
        const bool messaggio = Press(calc, tasti[i]);
        EXPECT_EQ(messaggio, int(i) == s.divisionePerZero);
        EXPECT_EQ(calc.Display, s.letture[i]);
        if (auto c = s.campi.find(i); c != s.campi.end()) {
            EXPECT_EQ(Describe(calc.UltimoTasto), "text " + c->second.ultimoTasto);
            EXPECT_EQ(calc.NumeroOperandi, c->second.numeroOperandi);
            EXPECT_EQ(Describe(calc.OperatoreSospeso), "text " + c->second.operatoreSospeso);
            EXPECT_EQ(Describe(calc.PrimoOperando), Describe(c->second.primoOperando));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calcolatrice, KeySequences,
    testing::Values(
        // The three worked sequences, field by field.
        Sequence{"1 2 + 3 =",
                 {"1,", "12,", "12,", "3,", "15"},
                 {{0, {"NUM", 0, " ", vuoto}},
                  {1, {"NUM", 0, " ", vuoto}},
                  {2, {"OP", 1, "+", "12,"}},
                  {3, {"NUM", 1, "+", "12,"}},
                  {4, {"OP", 1, "=", 15.0}}}},
        Sequence{"5 - - 2 =",
                 {"5,", "5,", "-", "-2,", "7"},
                 {{0, {"NUM", 0, " ", vuoto}},
                  {1, {"OP", 1, "-", "5,"}},
                  {2, {"NEG", 1, "-", "5,"}},
                  {3, {"NUM", 1, "-", "5,"}},
                  {4, {"OP", 1, "=", 7.0}}}},
        Sequence{"9 / 0 =",
                 {"9,", "9,", "0,", "9,"},
                 {{0, {"NUM", 0, " ", vuoto}},
                  {1, {"OP", 1, "/", "9,"}},
                  {2, {"NUM", 1, "/", "9,"}},
                  {3, {"OP", 1, "=", "9,"}}},
                 3},
        // Percent, then C back to the start with both operands the integer 0.
        Sequence{"1 2 . 5 % C",
                 {"1,", "12,", "12,", "12,5", "0,125", "0,"},
                 {{5, {"NESSUNO", 0, " ", std::int16_t{0}}}}},
        // Leading zeros stay in the readout but read as 7.
        Sequence{"0 0 7 + 1 =", {"0,", "00,", "007,", "007,", "1,", "8"}},
        // A second decimal key changes nothing.
        Sequence{"1 . 5 . 6", {"1,", "1,", "1,5", "1,5", "1,56"}},
        // The decimal key first, plain and after a minus.
        Sequence{". 5", {"0,", "0,5"}}, Sequence{"- . 5", {"-0,", "-0,", "-0,5"}},
        Sequence{"- 5 + 3 =", {"-0,", "-5,", "-5,", "3,", "-2"}},
        // After "=", minus subtracts from the shown result.
        Sequence{"5 + 3 = - 2 =", {"5,", "5,", "3,", "8", "8", "2,", "6"}},
        // After another operator, minus begins a negative entry.
        Sequence{"5 + - 2 =", {"5,", "5,", "-", "-2,", "3"}},
        // "=" again and again, at the start and after a result.
        Sequence{"= = =", {"0,", "0,", "0,"}},
        Sequence{"1 2 + 3 = = =", {"1,", "12,", "12,", "3,", "15", "15", "15"}},
        // At the start another operator only sets the pending one.
        Sequence{"+", {"0,"}, {{0, {"OP", 0, "+", vuoto}}}},
        // Percent replaces the pending operator by a multiplication.
        Sequence{"2 0 0 + 5 % =",
                 {"2,", "20,", "200,", "200,", "5,", "0,05", "10"},
                 {{5, {"OP", 2, "%", "200,"}}}},
        Sequence{"5 0 %", {"5,", "50,", "0,5"}},
        // Percent at count 0 counts an operand never taken: the product uses the empty
        // first operand of start-up, which reads as 0.
        Sequence{"5 0 % 2 =", {"5,", "50,", "0,5", "2,", "0"}},
        // Chained, the full quotient is kept; after "=" the readout text is taken again.
        Sequence{"1 / 3 X 3 =", {"1,", "1,", "3,", "0,333333333333333", "3,", "1"}},
        Sequence{"1 / 3 = X 3 =",
                 {"1,", "1,", "3,", "0,333333333333333", "0,333333333333333", "3,",
                  "0,999999999999999"}},
        // CE keeps the first operand and the pending operator...
        Sequence{"5 + 3 CE 2 =", {"5,", "5,", "3,", "0,", "2,", "7"}},
        // ...but an operator key after it takes the readout "0," as the first operand.
        Sequence{"5 + 3 CE + 2 =", {"5,", "5,", "3,", "0,", "0,", "2,", "2"}},
        // "-0," reads as 0: the division is refused too.
        Sequence{"9 / - 0 =", {"9,", "9,", "-", "-0,", "9,"}, {}, 4},
        // After a refused division the user goes on from the first operand.
        Sequence{"9 / 0 = + 1 =", {"9,", "9,", "0,", "9,", "9,", "1,", "10"}, {}, 3},
        // Percent with a new entry behind it brings the count to 3: operator keys then
        // compute nothing until C.
        Sequence{
            "5 + 3 % 4 = + 7 = C 2 + 3 =",
            {"5,", "5,", "3,", "0,03", "4,", "4,", "4,", "7,", "7,", "0,", "2,", "2,", "3,", "5"},
            {{5, {"OP", 3, "=", "5,"}}, {8, {"OP", 4, "=", "5,"}}}},
        // Very large and very small results take the exponent form, and read back.
        Sequence{"1 0 0 0 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 0 0 0 = + 1 =",
                 {"1,",           "10,",          "100,",         "1000,",      "10000,",
                  "100000,",      "1000000,",     "10000000,",    "100000000,", "1000000000,",
                  "10000000000,", "10000000000,", "1,",           "10,",        "100,",
                  "1000,",        "10000,",       "100000,",      "1000000,",   "10000000,",
                  "100000000,",   "1000000000,",  "10000000000,", "1E+20",      "1E+20",
                  "1,",           "1E+20"}},
        Sequence{"3 / 2 0 0 0 0 0 0 0 = X 2 =",
                 {"3,", "3,", "2,", "20,", "200,", "2000,", "20000,", "200000,", "2000000,",
                  "20000000,", "1,5E-07", "1,5E-07", "2,", "3E-07"}}));

// C at any point of any sequence gives a fresh calculator that computes again.
TEST(Calcolatrice, CAtAnyPointRecovers) {
    const std::string sequenze[] = {
        "1 2 . 5 % 3 + 4 X", "5 - - 2 = 9 / 0 =", "5 + 3 % 4 = + 7 = %",
        "- . 5 CE 3 / - 0 =", "5 + - + 2 = 1 %"}; // the last fails at its "="
    for (const std::string& sequenza : sequenze) {
        const auto tasti = Keys(sequenza);
        for (std::size_t fino = 0; fino <= tasti.size(); ++fino) {
            SCOPED_TRACE(testing::Message() << '"' << sequenza << "\" up to key " << fino);
            Calcolatrice calc = pandeo::CalcolatriceDellaPiattaforma();
            for (std::size_t i = 0; i < fino; ++i) {
                try {
                    Press(calc, tasti[i]);
                } catch (const plat::Failure&) {
                }
            }
            Press(calc, "C");
            EXPECT_EQ(calc.Display, "0,");
            EXPECT_EQ(calc.NumeroOperandi, 0);
            EXPECT_EQ(calc.VirgolaDigitata, 0);
            EXPECT_EQ(Describe(calc.UltimoTasto), "text NESSUNO");
            EXPECT_EQ(Describe(calc.OperatoreSospeso), "text  ");
            EXPECT_EQ(Describe(calc.PrimoOperando), "int16 0");
            EXPECT_EQ(Describe(calc.SecondoOperando), "int16 0");
            for (const auto& tasto : Keys("2 + 3 ="))
                Press(calc, tasto);
            EXPECT_EQ(calc.Display, "5");
        }
    }
}

} // namespace

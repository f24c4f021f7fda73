// SPDX-License-Identifier: GPL-3.0-or-later
#include "fails_with.h"
#include "platform/runtime/surface.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// Checks that raised failures carry the right code and description, and that colours are built and
// looked up within their limits. Without a text of its own a failure is described by the Italian
// sentence for its code; a text given to Raise takes that sentence's place. The failure tests
// catch by hand because FailsWith compares just the code, while the colour tests need no more than
// that.
TEST(Failures, CarryTheirCodeAndItalianDescription) {
    const std::pair<ErrorCode, const char*> cases[] = {
        {ErrorCode::TypeMismatch, "Tipo non corrispondente"},
        {ErrorCode::Overflow, "Overflow"},
        {ErrorCode::FileNotFound, "Impossibile trovare il file"},
        {ErrorCode::PermissionDenied, "Permesso negato"},
        {ErrorCode::IndexOutOfRange, "Indice non incluso nell'intervallo"},
        {ErrorCode::DivisionByZero, "Divisione per zero"},
    };
    for (const auto& [code, text] : cases) {
        try {
            Raise(code);
            // Reached only if Raise returns; the loop then still goes on to the next code.
            ADD_FAILURE() << text << ": nothing raised";
        } catch (const Failure& f) {
            EXPECT_EQ(f.Code(), code);
            EXPECT_EQ(ErrorDescription(f), text);
        }
    }
}

TEST(Failures, KeepAGivenDescription) {
    try {
        Raise(ErrorCode::Unexpected, "Disco pieno");
        ADD_FAILURE() << "nothing raised";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Code(), ErrorCode::Unexpected);
        EXPECT_EQ(ErrorDescription(f), "Disco pieno");
    }
}

TEST(Colours, RgbPartsOutsideTheByteOverflow) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(RgbColour(255, 128, 0), (Colour{255, 128, 0}));
    EXPECT_EQ(RgbColour(0, 0, 0), (Colour{0, 0, 0}));
    // A bad value in each position in turn, so that a check missing for one part shows. Cut to a
    // byte, 256 would pass as 0.
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { RgbColour(-1, 0, 0); }));
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { RgbColour(0, 256, 0); }));
    EXPECT_TRUE(FailsWith(ErrorCode::Overflow, [] { RgbColour(0, 0, 1000); }));
}

TEST(Colours, PaletteHasSixteenColours) {
    // In the index 1 adds blue, 2 green, 4 red and 8 makes it bright: 3 is {0, 128, 128} and 9 is
    // {0, 0, 255}. The greys at 7 and 8 stand apart from this, 7 being the lighter.
    const Colour expected[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(PaletteColour(i), expected[i]) << i;
    }
    for (int i : {-1, 16, 48}) {
        EXPECT_TRUE(FailsWith(ErrorCode::IndexOutOfRange, [i] { PaletteColour(i); })) << i;
    }
}

} // namespace
} // namespace plat

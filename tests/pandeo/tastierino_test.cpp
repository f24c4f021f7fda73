// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's buttons bound to the calculator: captions in, readout out, the
// division-by-zero warning before the readout changes, failures told and survived, and C
// running the window's whole Load again.
#include "calcolatore_fixture.h"

namespace {

using pandeotest::Click;
using pandeotest::PrintArea;
using pandeotest::Window;

// Drives the calculator through its buttons and compares the readout's caption with the text
// expected. Press takes the keys parted by spaces, so "CE" is one key and "2 0 0" is three. The
// test dialogs keep the messages shown, which lets a test count them and look at the form while a
// box is open. Those messages add up over the life of one window.
TEST(Keypad, KeySequencesThroughTheButtonsShowTheirReadout) {
    const struct {
        const char* tasti;
        // Typed numbers end in a comma, computed ones need not. "2 0 0 + 5 % =" gives 10, which is
        // 5 percent of 200 and not the sum 210.
        const char* lettura;
    } cases[] = {
        {"1 2 + 3 =", "15"},     {"1 . 5", "1,5"},      {"5 - - 2 =", "7"},
        {"2 0 0 + 5 % =", "10"}, {"5 + 3 CE 2 =", "7"}, {"7 X 6 = C", "0,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tasti);
        Window f;
        f.Press(c.tasti);
        EXPECT_EQ(f.form.Readout.Caption(), c.lettura);
        EXPECT_TRUE(f.svc.dialogs.messages.empty());
    }
}

TEST(Keypad, DivisionByZeroWarnsWhileTheReadoutStillShowsTheDivisor) {
    Window f;
    std::string durante;
    // Runs while the box is open, so it catches the caption before the readout goes back to the
    // first operand.
    f.svc.dialogs.whileOpen = [&] { durante = f.form.Readout.Caption(); };
    f.Press("9 / 0 =");
    ASSERT_EQ(f.svc.dialogs.messages.size(), 1u);
    const auto& m = f.svc.dialogs.messages[0];
    EXPECT_EQ(m.text, "Impossibile dividere per zero");
    EXPECT_EQ(m.style, plat::MessageStyle::Warning);
    EXPECT_EQ(m.title, "Calcolatrice");
    EXPECT_EQ(durante, "0,");
    EXPECT_EQ(f.form.Readout.Caption(), "9,");
    f.Press("+ 1 =");
    EXPECT_EQ(f.form.Readout.Caption(), "10") << "going on from the first operand";
}

TEST(Keypad, AKeyTheCalculatorCannotCarryOutIsToldAndCRecovers) {
    Window f;
    f.Press("5 + - + 2 ="); // the lone "-" taken as the first operand cannot be read
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Tipo non corrispondente"});
    // Unlike the division warning, this message carries no title of its own.
    EXPECT_FALSE(f.svc.dialogs.messages[0].title);
    EXPECT_EQ(f.form.Readout.Caption(), "-2,");
    f.Press("C 2 + 3 =");
    EXPECT_EQ(f.form.Readout.Caption(), "5");
    EXPECT_EQ(f.svc.dialogs.messages.size(), 1u);
}

TEST(Keypad, CAfterACalendarHidesItsLabelsAndKeepsThePrintedDays) {
    Window f;
    f.PrintMonth("2", "2000");
    f.Press("4 2");
    // Taken before C, as the later comparison needs the days as they were printed.
    const QImage griglia = support::SurfaceShot(f.form).copy(PrintArea);
    // Without this the check for hidden labels could pass on labels that never showed.
    ASSERT_TRUE(f.form.Bisestile.Visible());

    f.Press("C");
    for (plat::Control* c : f.HiddenLabels())
        EXPECT_FALSE(c->Visible());
    EXPECT_EQ(f.form.Readout.Caption(), "0,");
    EXPECT_EQ(f.form.Surface().BackColor(), plat::PaletteColour(7));
    EXPECT_EQ(support::SurfaceShot(f.form).copy(PrintArea), griglia);
    EXPECT_EQ(f.form.MES.Text(), "2") << "the boxes keep their texts";
}

} // namespace

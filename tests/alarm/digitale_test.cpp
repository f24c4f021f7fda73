// SPDX-License-Identifier: GPL-3.0-or-later
// The window of both builds: its load, the column each build puts where, the label that
// starts the wall clock, and the end button.
#include "digitale_fixture.h"
#include "platform/runtime/failure.h"

namespace digitaletest {
namespace {

// Pixels of the readout's dark blue inside a rectangle of the window.
int ReadoutInk(const QImage& shot, QRect dove) {
    // The rectangle is cut out before counting, so dark blue elsewhere in the window cannot add to
    // the result.
    return support::CountIs(shot.copy(dove), QColor(0, 0, 192));
}

TEST(Digitale, EachBuildPutsItsColumnOnItsSideAndTicksAtItsRate) {
    struct Case {
        const allarme::Costruzione& costruzione;
        QRect lettura, altroLato;
        int intervallo;
    };
    // The two rectangles have the same size and do not overlap: x 8 to 192 on the left, 600 to 784
    // on the right. Each build's second rectangle is the other build's first, so a readout on the
    // wrong side fails both pixel checks.
    const QRect sinistra(8, 8, 185, 49), destra(600, 0, 185, 49);
    const Case cases[] = {{allarme::Lumaria, destra, sinistra, 1000},
                          {allarme::Dravino, sinistra, destra, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.costruzione.Nome);
        support::TestServices svc;
        // Every part of this time is a single digit, so the caption " 9. 5. 7" also shows that
        // each is padded with a space, not a zero.
        svc.clock.now = support::DateAt(2023, 3, 15, 9, 5, 7);
        // Lumaria's credits would hold the thread: let one pass go, then stop them.
        svc.events.onYield = [] { return std::int16_t{-1}; };
        allarme::Digitale f(svc.services, k.costruzione);
        f.Show();
        EXPECT_EQ(f.Label2.Caption(), "") << "empty until the first tick";
        EXPECT_EQ(f.Timer1.Interval(), k.intervallo);
        // The interval is read first and the timer stopped next, so that with an interval of 1 no
        // tick of its own can join the one delivered below.
        f.Timer1.SetEnabled(false);
        support::Tick(f, f.Timer1);
        const QImage shot = support::Shot(f);
        EXPECT_EQ(f.Label2.Caption(), " 9. 5. 7");
        EXPECT_GT(ReadoutInk(shot, k.lettura), 100);
        EXPECT_EQ(ReadoutInk(shot, k.altroLato), 0);
        EXPECT_TRUE(support::WidgetOf(f).isMaximized());
    }
}

TEST(Digitale, ABuildOfItsOwnGetsItsTableFromItsData) {
    // A copy, so the changes below leave the shared Dravino data as it was for the other tests.
    allarme::Costruzione altra = allarme::Dravino;
    altra.Intervallo = 50;
    altra.Lettura = {4000, 7800};
    const allarme::DigitaleLayout l = allarme::LayoutDigitale(altra);
    EXPECT_EQ(l.Timer1.interval, 50);
    EXPECT_EQ(l.Label2.place.left, 4000);
    EXPECT_EQ(l.Label2.place.top, 7800);
    // Aiuto was not changed, so its place must still be Dravino's: altering one entry moves
    // nothing else.
    EXPECT_EQ(l.Label8.place.top, allarme::Dravino.Aiuto.top);
}

TEST_F(DigitaleTest, TheLoadPaintsTheWindowGreyAndHidesTheMessageBox) {
    EXPECT_FALSE(form->Text1.Visible());
    EXPECT_EQ(form->Surface().BackColor(), plat::PaletteColour(7));
    EXPECT_EQ(support::SurfaceShot(*form).pixelColor(700, 560), Grey);
}

TEST_F(DigitaleTest, RintoccoStartsTheWallClockEveryTime) {
    // This second window shares svc with the fixture's form. The counts below therefore cover
    // both, and exactly two yields also means that neither window's load added one.
    allarme::Digitale f(svc.services, allarme::Dravino);
    f.Show();
    f.Timer1.SetEnabled(false);
    QTest::mouseClick(&support::WidgetOf(f.VELMO), Qt::LeftButton);
    QTest::mouseClick(&support::WidgetOf(f.VELMO), Qt::LeftButton);
    EXPECT_EQ(svc.launcher.started, (std::vector<std::string>{"VELMO.EXE", "VELMO.EXE"}));
    EXPECT_EQ(svc.events.yields, 2) << "events are let through after each start";
    EXPECT_TRUE(svc.dialogs.messages.empty());
    EXPECT_TRUE(svc.dialogs.questions.empty()) << "a click on the label is not one on the form";
}

TEST_F(DigitaleTest, RintoccoWithoutTheWallClockSaysWhyAndTheClockGoesOn) {
    svc.launcher.missing = {"VELMO.EXE"};
    QTest::mouseClick(&support::WidgetOf(form->VELMO), Qt::LeftButton);
    // An ASSERT, because the lines below index messages[0], which must exist.
    ASSERT_EQ(svc.dialogs.messages.size(), 1u);
    EXPECT_EQ(svc.dialogs.messages[0].text,
              plat::StandardDescription(plat::ErrorCode::FileNotFound));
    EXPECT_EQ(svc.dialogs.messages[0].title, std::nullopt);
    // A tick after the failed start must still update the readout, so the error may not leave the
    // window stuck.
    TickAt(9, 5, 7);
    EXPECT_EQ(form->Label2.Caption(), " 9. 5. 7");
}

TEST(Digitale, FineEndsTheProgramAtOnce) {
    support::TestServices svc;
    allarme::Digitale f(svc.services, allarme::Dravino);
    f.Show();
    QTest::mouseClick(&support::WidgetOf(f.Fine), Qt::LeftButton);
    // The test services count the request to end instead of ending the process, which lets the
    // test go on and check it.
    EXPECT_EQ(svc.events.endRequests, 1);
    EXPECT_TRUE(svc.dialogs.messages.empty());
}

} // namespace
} // namespace digitaletest

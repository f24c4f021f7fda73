// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm clock by the keyboard and for screen readers: Enter or Space on the window
// asks for the alarm as a click does, Tab reaches "Rintocco", which runs on Enter or
// Space, and every control and the painted clock are named.
#include "digitale_fixture.h"

#include <QAccessible>
#include <QApplication>

namespace {

using digitaletest::DigitaleTest;

// Sends keys to whichever widget has the focus, as a keyboard does, and reads back what the
// program asked.
class DigitaleKeys : public DigitaleTest {
  protected:
    // The base set-up has to come first, because the form is used right after it. The window must
    // be active, or the application has no focus widget to type on; a failure here keeps the test
    // body from running.
    void SetUp() override {
        DigitaleTest::SetUp();
        support::WidgetOf(*form).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&support::WidgetOf(*form)));
    }
    void Type(Qt::Key tasto) { QTest::keyClick(QApplication::focusWidget(), tasto); }
    std::vector<std::string> Questions() const {
        std::vector<std::string> d;
        for (const auto& q : svc.dialogs.questions)
            d.push_back(q.prompt);
        return d;
    }
};

TEST_F(DigitaleKeys, EnterOrSpaceOnTheWindowAsksForTheAlarmAsAClickDoes) {
    ASSERT_EQ(QApplication::focusWidget(), &support::WidgetOf(*form))
        << "no control focused at first";
    const std::string domanda = "Immettere l'orario per la sveglia";
    // Only the first question gets an answer. It is typed as 7:30:00 and comes back as 07:30:00 in
    // the default text of the second question, which shows that the alarm was stored and not just
    // asked for.
    svc.dialogs.answers = {"7:30:00"};
    Type(Qt::Key_Return);
    EXPECT_EQ(Questions(), std::vector<std::string>{domanda});
    EXPECT_TRUE(form->Text1.Visible()) << "the alarm is set as by a click";
    Type(Qt::Key_Space);
    // This is the Enter of the numeric keypad, a different key code from Return, and both have to
    // work.
    Type(Qt::Key_Enter);
    EXPECT_EQ(Questions(), (std::vector<std::string>{domanda, domanda, domanda}));
    ASSERT_EQ(svc.dialogs.questions.size(), 3u);
    EXPECT_EQ(svc.dialogs.questions[1].defaultText, "07:30:00") << "the alarm set by Enter";
    EXPECT_TRUE(svc.launcher.started.empty());
}

TEST_F(DigitaleKeys, TabReachesTheEndButtonAndRintoccoAndComesBackToTheWindow) {
    // The focus is noted after each Tab, so the order counts as well as the members. The third Tab
    // must close the round at the window, where the first began.
    std::vector<QWidget*> giro;
    for (int i = 0; i < 3; ++i) {
        Type(Qt::Key_Tab);
        giro.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(giro,
              (std::vector<QWidget*>{&support::WidgetOf(form->Fine),
                                     &support::WidgetOf(form->VELMO), &support::WidgetOf(*form)}));
}

TEST_F(DigitaleKeys, EnterOrSpaceOnRintoccoStartsTheWallClockAndAsksNothing) {
    form->VELMO.SetFocus();
    Type(Qt::Key_Return);
    Type(Qt::Key_Space);
    EXPECT_EQ(svc.launcher.started, (std::vector<std::string>{"VELMO.EXE", "VELMO.EXE"}));
    // The window also reacts to these keys by asking for the alarm. No question means that a key
    // handled by the button did not reach the window as well.
    EXPECT_TRUE(svc.dialogs.questions.empty());
}

TEST_F(DigitaleKeys, EveryControlAndThePaintedClockAreNamedWithTheirRoles) {
    TickAt(9, 5, 7);
    struct Case {
        plat::Control& controllo;
        QAccessible::Role ruolo;
        std::string nome;
    };
    const Case cases[] = {
        {form->Fine, QAccessible::Button, "Esci"},
        {form->VELMO, QAccessible::Button, "Rintocco"},
        {form->Text1, QAccessible::EditableText, "Messaggio della sveglia"},
        {form->Label3, QAccessible::StaticText, "12"},
        {form->Label2, QAccessible::StaticText, " 9. 5. 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        QAccessibleInterface* i =
            QAccessible::queryAccessibleInterface(&support::WidgetOf(c.controllo));
        EXPECT_EQ(i->role(), c.ruolo);
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.nome);
    }
    QAccessibleInterface* finestra =
        QAccessible::queryAccessibleInterface(&support::WidgetOf(*form));
    EXPECT_EQ(finestra->role(), QAccessible::Window);
    EXPECT_EQ(finestra->text(QAccessible::Name).toStdString(), "Orologio Digitale.");
    // The painted clock has no widget of its own. It is found as the window's last accessible
    // child, so a child added after it would break this lookup.
    QAccessibleInterface* orologio = finestra->child(finestra->childCount() - 1);
    EXPECT_EQ(orologio->role(), QAccessible::Graphic);
    EXPECT_EQ(orologio->text(QAccessible::Name).toStdString(), "09:05:07");
    // Centred on the dial's centre as the painter placed it.
    const QRect dial = orologio->rect().translated(-support::WidgetOf(*form).mapToGlobal(QPoint()));
    // The accessible rectangle is in screen coordinates and was moved back by the window's origin.
    // Two pixels of horizontal and vertical distance together are allowed for rounding.
    EXPECT_LE((dial.center() - Centre()).manhattanLength(), 2);
    // Ticks within one second leave the name; the next second's tick tells the new time.
    Tick();
    EXPECT_EQ(orologio->text(QAccessible::Name).toStdString(), "09:05:07");
    TickAt(9, 5, 8);
    EXPECT_EQ(orologio->text(QAccessible::Name).toStdString(), "09:05:08");
    // This covers each child the window reports, so a control missing from the table above still
    // fails if it has no name.
    for (int i = 0; i < finestra->childCount(); ++i)
        EXPECT_FALSE(finestra->child(i)->text(QAccessible::Name).isEmpty()) << "child " << i;
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The wall clock by the keyboard and for screen readers: Esc runs Fine from either
// window, and every control and the face are named.
#include "velmo_fixture.h"

#include <QAccessible>
#include <QApplication>

namespace {

using velmotest::Velmo;

// Fine's handler is replaced by a counter, so each Esc can be counted while both windows live on.
// The second Esc is sent from the set-time window, yet must raise the count kept on the face's own
// button.
TEST(VelmoKeys, EscRunsFineFromTheFaceAndFromTheSetTimeWindow) {
    Velmo v;
    v.svc.clock.now = support::DateAt(2024, 3, 15, 9, 5, 7);
    int fine = 0;
    v.form1.Fine.onClick = [&] { ++fine; }; // Fine itself would end the test too
    v.form1.Show();
    support::WidgetOf(v.form1).activateWindow();
    // Keys go to the application's focus widget, which is null until a window is active, so the
    // test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&support::WidgetOf(v.form1)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(fine, 1);

    velmotest::Click(v.form1.Vai);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&support::WidgetOf(v.co)));
    // Puts the focus in the text box, so Esc is tried where a control that takes typing would
    // receive it first.
    v.co.Text.SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(fine, 2);
    // With Fine's handler replaced, a window still loaded shows that Esc did not close it by
    // itself.
    EXPECT_TRUE(v.co.Loaded());
}

using support::NameOf;

TEST(VelmoKeys, EveryControlAndTheFaceAreNamedWithTheirRoles) {
    Velmo v;
    v.svc.clock.now = support::DateAt(2024, 3, 15, 9, 5, 7);
    v.form1.Show();
    v.co.Show();
    struct Case {
        // A reference to the fixture's own control, so the table must not outlive v.
        plat::Control& controllo;
        QAccessible::Role ruolo;
        std::string nome;
    };
    // The fixed clock makes the time label's name predictable, with zeros padded: 09:05:07. The
    // date label is compared with its own caption, so this row checks that the name follows the
    // caption, not how the date is written.
    const Case cases[] = {
        {v.form1.Vai, QAccessible::Button, "Resetta"},
        {v.form1.Fine, QAccessible::Button, "Esci"},
        {v.form1.Label3, QAccessible::StaticText, "Orologio Digitale"},
        {v.form1.Label1, QAccessible::StaticText, "09:05:07"},
        {v.form1.Image1[0], QAccessible::Graphic, "Paesaggio invernale"},
        {v.form1.Image3[2], QAccessible::Graphic, "Stella di Natale"},
        {v.form1.Line1, QAccessible::Graphic, "Lancetta dei secondi"},
        {v.form1.Line2, QAccessible::Graphic, "Lancetta dei minuti"},
        {v.form1.Line3, QAccessible::Graphic, "Lancetta delle ore"},
        {v.form1.Shape1, QAccessible::Graphic, "Perno"},
        {v.co.Text, QAccessible::EditableText, "Ora"},
        {v.co.Label, QAccessible::StaticText, v.co.Label.Caption()}, // the date
        {v.co.Azzera, QAccessible::Button, "Azzera"},
        {v.co.GO, QAccessible::Button, "GO"},
        {v.co.Ferma, QAccessible::Button, "Ferma"},
    };
    for (const Case& c : cases) {
        // Adds the expected name to any failure below, since the checks themselves do not say
        // which row they belong to.
        SCOPED_TRACE(c.nome);
        QAccessibleInterface* i =
            QAccessible::queryAccessibleInterface(&support::WidgetOf(c.controllo));
        EXPECT_EQ(i->role(), c.ruolo);
        EXPECT_EQ(NameOf(i), c.nome);
    }
    const std::pair<plat::Form*, std::string> finestre[] = {{&v.form1, "Orologio"},
                                                            {&v.co, "Cambia Orario"}};
    for (const auto& [f, titolo] : finestre) {
        QAccessibleInterface* finestra =
            QAccessible::queryAccessibleInterface(&support::WidgetOf(*f));
        EXPECT_EQ(finestra->role(), QAccessible::Window);
        EXPECT_EQ(NameOf(finestra), titolo);
        // The table names only some elements of the picture arrays; this walk over the window's
        // children catches any that were left without a name.
        for (int i = 0; i < finestra->childCount(); ++i)
            EXPECT_FALSE(NameOf(finestra->child(i)).empty()) << titolo << " child " << i;
    }
    QAccessibleInterface* finestra =
        QAccessible::queryAccessibleInterface(&support::WidgetOf(v.form1));
    // The painted face is no control with a widget to query, so it is reached as the window's last
    // child. A child placed after it would break this lookup.
    QAccessibleInterface* quadrante = finestra->child(finestra->childCount() - 1);
    EXPECT_EQ(quadrante->role(), QAccessible::Graphic);
    EXPECT_EQ(NameOf(quadrante), "09:05:07");
}

} // namespace

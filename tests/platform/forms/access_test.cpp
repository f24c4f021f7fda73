// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers learn of a form: its window, its controls' names and roles, the
// parts of its surface, and the text printed on it.
#include "platform/forms/command_button.h"
#include "platform/forms/graphics.h"
#include "platform/forms/label.h"
#include "platform/forms/surface_part.h"
#include "platform/forms/text_box.h"
#include "tests/support/forms_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <string>
#include <vector>

namespace {

using support::PlainForm;

// Reads forms back through Qt's accessible interfaces, as a screen reader does, and compares
// roles, names, places and actions. A control is reached from its own widget through Of, while a
// surface part or the printed text is reached from the window as its last child. AccessForm holds
// a sample of the controls and one surface part; the tests on printed text and on shapes start
// from a plain form. The form is shown before its interfaces are asked for. Places are set in form
// units, 15 to a pixel, but the interfaces answer in screen pixels.
QAccessibleInterface* Of(plat::Control& c) {
    // Qt keeps the interface in its own cache, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(&support::WidgetOf(c));
}

std::string Name(QAccessibleInterface* iface) {
    // A missing interface gives a readable mismatch in the test's output instead of a crash.
    return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

// The controls differ in where their names come from: Command1, Label1 and Rintocco are named by
// their captions, Text1 and Picture1 by SetAccessibleName. Label1 and Rintocco are both labels, so
// that the tab stop alone explains why their roles differ.
class AccessForm : public plat::Form {
  public:
    explicit AccessForm(plat::Services& services)
        : Form(services, {.caption = "Finestra accessibile",
                          .clientWidth = 6000,
                          .clientHeight = 4500,
                          .backColor = support::Grey}),
          Text1(*this, {.place = {300, 300, 1500, 450}, .text = "Mese (1,..,12)"}),
          Command1(*this, {.place = {300, 1200, 1500, 450}, .caption = "Ca&ncella"}),
          Picture1(*this, {.place = {300, 2100, 450, 450}, .graphical = true}),
          Label1(*this, {.place = {2300, 300, 1500, 450}, .caption = "Dom"}),
          Rintocco(*this, {.place = {2300, 1200, 1500, 450}, .caption = "Rintocco"}),
          Quadrante(*this, plat::SurfacePart::Role::Graphic, "Orologio") {
        // The box's own text is a prompt with the allowed range, and the test expects the set name
        // to be told in its place.
        Text1.SetAccessibleName("Mese");
        // A picture button without a caption has no other text here to be named by.
        Picture1.SetAccessibleName("Esci");
        // Turns the label into a button for screen readers; Label1, left without it, stays static
        // text.
        Rintocco.SetTabStop(true);
        Rintocco.onClick = [this] { ++rintocchi; };
    }
    plat::TextBox Text1;
    plat::CommandButton Command1, Picture1;
    plat::Label Label1, Rintocco;
    plat::SurfacePart Quadrante;
    int rintocchi = 0;
};

TEST(Access, EveryControlHasItsRoleAndName) {
    support::TestServices svc;
    AccessForm form(svc.services);
    form.Show();
    struct Case {
        plat::Control& control;
        QAccessible::Role role;
        std::string name;
    };
    // "Ca&ncella" is expected as "Cancella": the ampersand marks the access key and must not be
    // read out.
    const Case cases[] = {
        {form.Text1, QAccessible::EditableText, "Mese"},
        {form.Command1, QAccessible::Button, "Cancella"},
        {form.Picture1, QAccessible::Button, "Esci"},
        {form.Label1, QAccessible::StaticText, "Dom"},
        {form.Rintocco, QAccessible::Button, "Rintocco"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* iface = Of(c.control);
        // Leaves the test on a null interface, which the next lines would otherwise dereference.
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(Name(iface), c.name);
        // Controls must hang directly below the window, with no layer between that a screen reader
        // would have to step through.
        EXPECT_EQ(iface->parent()->object(), &support::WidgetOf(form));
    }
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&support::WidgetOf(form));
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(Name(window), "Finestra accessibile");
}

TEST(Access, ATabStopLabelIsPressedAsAButton) {
    support::TestServices svc;
    AccessForm form(svc.services);
    form.Show();
    QAccessibleActionInterface* actions = Of(form.Rintocco)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Goes through the accessible action and not a mouse click, yet must run the same onClick,
    // taking the counter from 0 to 1.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.rintocchi, 1);
}

TEST(Access, ASurfacePartIsAChildOfTheWindowWithItsNameAndPlace) {
    support::TestServices svc;
    AccessForm form(svc.services);
    form.Show();
    // Place and name are changed after the form is shown, so the interface has to report the
    // present values and not those from construction.
    form.Quadrante.SetPlace({1500, 1500, 1500, 1500});
    form.Quadrante.SetName("10:20:30");

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&support::WidgetOf(form));
    // The part is expected after the controls, hence the last index. A child added behind it would
    // break this lookup.
    QAccessibleInterface* part = window->child(window->childCount() - 1);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->role(), QAccessible::Graphic);
    EXPECT_EQ(Name(part), "10:20:30");
    // SetName replaces the name alone; the text given to the constructor stays as the description.
    EXPECT_EQ(part->text(QAccessible::Description).toStdString(), "Orologio");
    EXPECT_EQ(part->parent(), window);
    // Looking up by index and asking for the index must agree, or a reader walking the tree would
    // lose its place.
    EXPECT_EQ(window->indexOfChild(part), window->childCount() - 1);
    const QPoint origin = support::WidgetOf(form).mapToGlobal(QPoint(0, 0));
    // 1500 form units make 100 pixels, for the offset as well as for the size, and the window's
    // origin is added because rect() is in screen coordinates.
    EXPECT_EQ(part->rect(), QRect(origin + QPoint(100, 100), QSize(100, 100)));
}

TEST(Access, ThePrintedTextIsReadLineByLineUntilTheSurfaceIsCleared) {
    support::TestServices svc;
    PlainForm form(svc.services);
    form.ExposePrintedText("Stampa");
    form.Show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&support::WidgetOf(form));
    QAccessibleInterface* text = window->child(window->childCount() - 1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    ASSERT_NE(text->textInterface(), nullptr);

    // Prints everything in one handler, as a form's own event would.
    form.Dispatch([&] {
        form.Surface().PrintText({std::string("Inserisci "), std::string("mese")}, true);
        form.Surface().PrintText({}, true);
        form.Surface().PrintText({}, true);
        // TabTo counts columns from 1 and a number keeps a place for its sign: after TabTo(3) the
        // digit 1 stands in column 4, after TabTo(8) the digit 2 in column 9.
        form.Surface().PrintText({plat::TabTo(3), 1.0, plat::TabTo(8), 2.0}, false);
        form.Surface().PrintText({plat::TabTo(3), 3.0},
                                 false); // left of the position: the next line
    });
    const std::string printed = "Inserisci mese\n\n   1    2\n   3";
    EXPECT_EQ(Name(text), printed);
    EXPECT_EQ(text->textInterface()->text(0, 9).toStdString(), "Inserisci");
    // The text is plain ASCII, so its bytes and Qt's characters are equal in number.
    EXPECT_EQ(text->textInterface()->characterCount(), static_cast<int>(printed.size()));

    form.Surface().ClearSurface();
    EXPECT_EQ(Name(text), "");
}

TEST(Access, LinesPrintedBelowTheSurfaceAreNotKept) {
    support::TestServices svc;
    PlainForm form(svc.services);
    form.Show();
    for (int i = 0; i < 5000; ++i)
        form.Surface().PrintText({std::string("riga")}, true);
    // The exact count depends on the font's height, so the test sets loose bounds: far fewer than
    // were printed, but more than a handful.
    EXPECT_LT(form.PrintedLines().size(), 5000u);
    EXPECT_GT(form.PrintedLines().size(), 10u);
    // The lines kept are the first ones, not the latest.
    EXPECT_EQ(form.PrintedLines().front(), "riga");
}

// A clock's hub and hands are painted by one widget, the others of no size: each still
// stands in the window's tree as a graphic of its own, where it lies, and is hidden alone.
TEST(Access, EachGraphicOfAPaintedRunIsSeenWhereItLies) {
    support::TestServices svc;
    PlainForm form(svc.services);
    plat::Shape hub(form, {.place = {1500, 1500, 300, 300}, .shape = plat::ShapeKind::Circle});
    // Runs straight up from the hub's centre, from 110,110 to 110,10 in pixels, so its far end
    // lies well outside the hub.
    plat::Line hand(form, {.x1 = 1650, .y1 = 1650, .x2 = 1650, .y2 = 150, .borderWidth = 3});
    plat::Line other(form, {.x1 = 1650, .y1 = 1650, .x2 = 3000, .y2 = 1650});
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { form.Show(); }));

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&support::WidgetOf(form));
    const QPoint origin = support::WidgetOf(form).mapToGlobal(QPoint(0, 0));
    // Where the control's place lies on the screen, in whole pixels.
    const auto onScreen = [&](const plat::Control& c) {
        return QRect(QPoint(qRound(c.Left() / 15), qRound(c.Top() / 15)) + origin,
                     QSize(qRound(c.Width() / 15), qRound(c.Height() / 15)));
    };
    plat::Control* graphics[] = {&hub, &hand, &other};
    // Used before and after the move. A failed ASSERT leaves just this lambda, and the test itself
    // goes on.
    const auto check = [&] {
        for (plat::Control* c : graphics) {
            QAccessibleInterface* g = Of(*c);
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(window->indexOfChild(g));
            EXPECT_EQ(g->role(), QAccessible::Graphic);
            EXPECT_EQ(g->parent(), window);
            EXPECT_GE(window->indexOfChild(g), 0);
            EXPECT_EQ(g->rect(), onScreen(*c));
        }
    };
    check();
    // The two points are the hand's upper end before and after the move: y 150 is pixel 10 and y
    // 600 is pixel 40.
    const QPoint farEnd = origin + QPoint(110, 10), nearer = origin + QPoint(110, 40);
    EXPECT_TRUE(Of(hand)->rect().contains(farEnd));
    ASSERT_TRUE(support::PaintedAfter(support::WidgetOf(form), [&] { hand.SetY2(600); }));
    check();
    EXPECT_FALSE(Of(hand)->rect().contains(farEnd)) << "seen where it was moved from";
    EXPECT_TRUE(Of(hand)->rect().contains(nearer)) << "seen where it was moved to";

    // Hides the hub and then the hand, each time checking the three states, so that hiding one is
    // seen not to hide its neighbours.
    for (plat::Control* hidden : {graphics[0], graphics[1]}) {
        hidden->SetVisible(false);
        for (plat::Control* c : graphics)
            EXPECT_EQ(Of(*c)->state().invisible, c == hidden) << window->indexOfChild(Of(*c));
        // Shown again, so that the next round starts with nothing hidden.
        hidden->SetVisible(true);
    }
}

} // namespace

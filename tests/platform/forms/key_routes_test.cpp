// SPDX-License-Identifier: GPL-3.0-or-later
// A form's key routes: which keys reach which handler with the focus where, the keys
// that are never routed, and what Enter and Space do to a focused button or label.
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "tests/support/forms_fixture.h"

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

namespace {

// A form whose routes and click handlers each push their own word, so the log shows which of them
// ran and in what order. The routes differ in the focus they ask for, and the four controls give
// the tests places to put it.
class RoutedForm : public plat::Form {
  public:
    explicit RoutedForm(plat::Services& services, bool windowTabStop = false)
        : Form(services, {.caption = "Vie", .clientWidth = 6000, .clientHeight = 4500}),
          Text1(*this, {.place = {300, 300, 1500, 450}}),
          Command1(*this, {.place = {300, 1200, 1500, 450}, .caption = "&Bottone"}),
          Label1(*this, {.place = {300, 2100, 1500, 450}, .caption = "Etichetta"}),
          Other(*this, {.place = {300, 3000, 1500, 450}, .caption = "Altra"}) {
        Command1.onClick = [this] { log.push_back("bottone"); };
        Label1.onClick = [this] { log.push_back("etichetta"); };
        Other.onClick = [this] { log.push_back("altra"); };
        // Makes this label reachable by Tab and by SetFocus. Other gets no such call, and the Tab
        // walk in the last test passes it by.
        Label1.SetTabStop(true);
        if (windowTabStop)
            SetWindowTabStop();
        // Makes a handler that logs the given word. The inner lambda holds its own copy of the
        // word and the form's pointer, so it stays valid after the constructor and this local are
        // gone.
        const auto logs = [this](std::string what) {
            return [this, what] { log.push_back(what); };
        };
        // A route with no focus given, as for '1' and '+', applies wherever the focus is. Those
        // with one stay silent elsewhere: '4' logs with the focus in Text1, the one control
        // listed, and does nothing on Command1. Space is tied to the window, which leaves it free
        // to press a focused button or label.
        AddKeyRoutes({
            {.keys = {plat::Typed('1')}, .handler = logs("ovunque")},
            {.keys = {plat::Typed('2')},
             .focus = plat::FocusIn::AnythingButATextBox,
             .handler = logs("non in una casella")},
            {.keys = {plat::EscapeKey},
             .focus = plat::FocusIn::AnythingButATextBox,
             .handler = logs("esc")},
            {.keys = {plat::Typed('3'), plat::SpaceKey},
             .focus = plat::FocusIn::TheWindow,
             .handler = logs("finestra")},
            {.keys = {plat::Typed('4'), plat::DeleteKey},
             .focus = plat::FocusIn::TheControls,
             .controls = {&Text1},
             .handler = logs("nella casella")},
            // A route runs the button's Click as a click does.
            {.keys = {plat::Typed('+')}, .handler = [this] { Command1.Press(); }},
        });
    }
    std::vector<std::string> log;
    plat::TextBox Text1;
    plat::CommandButton Command1;
    plat::Label Label1, Other;
};

// Owns the services and a shown, active form for one test. svc is declared first because the form
// is built from its services and must be destroyed before them.
struct Opened {
    support::TestServices svc;
    RoutedForm form;
    explicit Opened(bool windowTabStop = false) : form(svc.services, windowTabStop) {
        form.Show();
        support::WidgetOf(form).activateWindow();
        // Keyboard focus exists only in an active window, so the wait comes before any key is
        // sent. A constructor cannot use ASSERT_TRUE, which returns from the function, hence
        // EXPECT_TRUE.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&support::WidgetOf(form)));
    }
    // Types on whatever has the focus, as the keyboard does.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The focus is looked up again for each key, so a key that moves it, such as Tab, decides
        // where the next one goes. With no focus widget the form's window gets the key.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &support::WidgetOf(form), key, modifiers);
    }
    void Key(char c) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &support::WidgetOf(form), c);
    }
};

// The values show up as numbers in the failure trace: "focus 1" is TextBox, "focus 3" is
// TabStopLabel.
enum class Where { Window, TextBox, Button, TabStopLabel };

TEST(KeyRoutes, EachRouteTakesItsKeysOnlyWithTheFocusWhereItSays) {
    struct Case {
        Where focus;
        char key;
        std::vector<std::string> log;
        std::string typed; // what the text box holds afterwards
    };
    // The two results together show whether a key was taken or passed on. In the text box '1' runs
    // its route and leaves the text empty, while '2', whose route excludes text boxes, logs
    // nothing and is typed. '5' is in no route, so it is simply typed.
    const Case cases[] = {
        {Where::Window, '1', {"ovunque"}, ""},
        {Where::TextBox, '1', {"ovunque"}, ""},
        {Where::Button, '1', {"ovunque"}, ""},
        {Where::Window, '2', {"non in una casella"}, ""},
        {Where::Button, '2', {"non in una casella"}, ""},
        {Where::TabStopLabel, '2', {"non in una casella"}, ""},
        {Where::TextBox, '2', {}, "2"},
        {Where::Window, '3', {"finestra"}, ""},
        {Where::TextBox, '3', {}, "3"},
        {Where::Button, '3', {}, ""},
        {Where::TabStopLabel, '3', {}, ""},
        {Where::TextBox, '4', {"nella casella"}, ""},
        {Where::Window, '4', {}, ""},
        {Where::Button, '4', {}, ""},
        {Where::Button, '+', {"bottone"}, ""},
        {Where::TextBox, '+', {"bottone"}, ""},
        {Where::TextBox, '5', {}, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key + ", focus " + std::to_string(int(c.focus)));
        // A new form for each case, so the log and the text start empty. The argument makes the
        // window itself a tab stop, as the Where::Window cases need it to hold the focus.
        Opened o(true);
        RoutedForm& f = o.form;
        switch (c.focus) {
        case Where::Window:
            support::WidgetOf(f).setFocus();
            break;
        case Where::TextBox:
            f.Text1.SetFocus();
            break;
        case Where::Button:
            f.Command1.SetFocus();
            break;
        case Where::TabStopLabel:
            f.Label1.SetFocus();
            break;
        }
        o.Key(c.key);
        EXPECT_EQ(f.log, c.log);
        EXPECT_EQ(f.Text1.Text(), c.typed);
    }
}

TEST(KeyRoutes, NamedKeysAndKeysHeldWithCtrlOrAlt) {
    Opened o(true);
    RoutedForm& f = o.form;
    f.Text1.SetFocus();
    o.Key(Qt::Key_Delete);
    // Esc that the text box passes on to the window is not routed there again.
    o.Key(Qt::Key_Escape);
    // '1' is routed wherever the focus is, so these two presses would add "ovunque" twice if Ctrl
    // or Alt were ignored. After four keys the log holds just the entry from Delete.
    o.Key(Qt::Key_1, Qt::ControlModifier);
    o.Key(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(f.log, std::vector<std::string>{"nella casella"});
    // With the focus moved to the window, the same Esc that was ignored in the text box now logs
    // "esc", and Space meets the route meant for the window.
    support::WidgetOf(f).setFocus();
    o.Key(Qt::Key_Escape);
    o.Key(Qt::Key_Space);
    EXPECT_EQ(f.log, (std::vector<std::string>{"nella casella", "esc", "finestra"}));
}

TEST(KeyRoutes, EnterPressesAFocusedButtonAndEnterOrSpaceAFocusedTabStopLabel) {
    Opened o;
    RoutedForm& f = o.form;
    f.Command1.SetFocus();
    // Key_Return is the main key and Key_Enter the one on the keypad; both have to press the
    // button.
    o.Key(Qt::Key_Return);
    o.Key(Qt::Key_Enter);
    o.Key(Qt::Key_Space); // Qt's own press of a button: one Click, not two
    EXPECT_EQ(f.log, (std::vector<std::string>{"bottone", "bottone", "bottone"}));
    f.log.clear();
    f.Label1.SetFocus();
    // Key() sends to whatever has the focus, so a label that failed to take it would leave the
    // keys below going to another widget.
    ASSERT_EQ(QApplication::focusWidget(), &support::WidgetOf(f.Label1));
    o.Key(Qt::Key_Return);
    o.Key(Qt::Key_Space);
    EXPECT_EQ(f.log, (std::vector<std::string>{"etichetta", "etichetta"}));
}

TEST(KeyRoutes, TheWindowAsATabStopOpensFocusedAndTabComesBackToIt) {
    Opened o(true);
    RoutedForm& f = o.form;
    EXPECT_EQ(QApplication::focusWidget(), &support::WidgetOf(f));
    std::vector<QWidget*> walked;
    // Four steps are one full round: three controls and then the window. Were Other a tab stop
    // too, the fourth entry would be that label and not the window.
    for (int i = 0; i < 4; ++i) {
        o.Key(Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(walked,
              (std::vector<QWidget*>{&support::WidgetOf(f.Text1), &support::WidgetOf(f.Command1),
                                     &support::WidgetOf(f.Label1), &support::WidgetOf(f)}));
}

} // namespace

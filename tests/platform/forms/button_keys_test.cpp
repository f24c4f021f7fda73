// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and Esc click a form's default and cancel buttons wherever the focus is.
#include "platform/forms/command_button.h"
#include "platform/forms/text_box.h"
#include "tests/support/forms_fixture.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

// Sends keys to a focused text box and logs which button's onClick runs, so that the order and
// number of clicks can be compared in one go. Ok is the default button, Cancel the cancel button,
// and Other has neither part and must stay out of the log. The window has to be active before the
// keys are sent.
class KeysForm : public plat::Form {
  public:
    explicit KeysForm(plat::Services& services)
        : Form(services, {.caption = "Tasti", .clientWidth = 6000, .clientHeight = 4500}),
          Text1(*this, {.place = {300, 300, 1500, 450}}),
          Ok(*this, {.place = {300, 1500, 1500, 450}, .caption = "&Ok", .isDefault = true}),
          Cancel(*this, {.place = {300, 2400, 1500, 450}, .caption = "Annulla", .cancel = true}),
          Other(*this, {.place = {300, 3300, 1500, 450}, .caption = "Altro"}) {
        Ok.onClick = [this] { log.push_back("ok"); };
        Cancel.onClick = [this] { log.push_back("annulla"); };
        Other.onClick = [this] { log.push_back("altro"); };
    }
    // Declared before the buttons whose handlers write to it, so it outlives them.
    std::vector<std::string> log;
    plat::TextBox Text1;
    plat::CommandButton Ok, Cancel, Other;
};

TEST(ButtonKeys, EnterAndEscClickTheDefaultAndCancelButtons) {
    support::TestServices svc;
    KeysForm form(svc.services);
    form.Show();
    support::WidgetOf(form).activateWindow();
    // Activation comes from the window system and may take a while, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&support::WidgetOf(form)));
    form.Text1.SetFocus();
    QTest::keyClick(&support::WidgetOf(form.Text1), Qt::Key_Return);
    // Qt tells the main Return key from the keypad's Enter; both must click Ok.
    QTest::keyClick(&support::WidgetOf(form.Text1), Qt::Key_Enter);
    QTest::keyClick(&support::WidgetOf(form.Text1), Qt::Key_Escape);
    QTest::keyClick(&support::WidgetOf(form.Text1), Qt::Key_A);
    EXPECT_EQ(form.log, (std::vector<std::string>{"ok", "ok", "annulla"}));
    EXPECT_EQ(form.Text1.Text(), "a") << "other keys still reach the text box";
}

} // namespace

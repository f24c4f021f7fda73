// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and Esc click a form's default and cancel buttons wherever the focus is.
#include "support/forms_fixture.h"
#include "platform/forms/command_button.h"
#include "platform/forms/text_box.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

class KeysForm : public plat::Form {
  public:
    explicit KeysForm(plat::Services& services)
        : Form(services, {.caption = "Tasti", .clientWidth = 6000, .clientHeight = 4500}),
          Casella(*this, {.place = {300, 300, 1500, 450}}),
          Ok(*this, {.place = {300, 1500, 1500, 450}, .caption = "&Ok", .isDefault = true}),
          Annulla(*this, {.place = {300, 2400, 1500, 450}, .caption = "Annulla", .cancel = true}),
          Altro(*this, {.place = {300, 3300, 1500, 450}, .caption = "Altro"}) {
        Ok.onClick = [this] { log.push_back("ok"); };
        Annulla.onClick = [this] { log.push_back("annulla"); };
        Altro.onClick = [this] { log.push_back("altro"); };
    }
    std::vector<std::string> log;
    plat::TextBox Casella;
    plat::CommandButton Ok, Annulla, Altro;
};

TEST(ButtonKeys, EnterAndEscClickTheDefaultAndCancelButtons) {
    fakes::TestServices svc;
    KeysForm form(svc.services);
    form.Show();
    form.widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.widget()));
    form.Casella.SetFocus();
    QTest::keyClick(&form.Casella.widget(), Qt::Key_Return);
    QTest::keyClick(&form.Casella.widget(), Qt::Key_Enter);
    QTest::keyClick(&form.Casella.widget(), Qt::Key_Escape);
    QTest::keyClick(&form.Casella.widget(), Qt::Key_A);
    EXPECT_EQ(form.log, (std::vector<std::string>{"ok", "ok", "annulla"}));
    EXPECT_EQ(form.Casella.Text(), "a") << "other keys still reach the text box";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's notifications on a private session bus with a stand-in server: a click on
// the notification hands the server's activation token to the window system for as long as
// the program acts on it, and only the notice shown last hears the server.
#include "platform/desktop/desktop_notifier.h"
#include "tests/support/session_bus.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Notifications : ::testing::Test {
    support::PrivateSessionBus bus;
    std::unique_ptr<plat::DesktopNotifier> notifier;

    void SetUp() override {
        ASSERT_TRUE(bus.Ok() && bus.StartNotificationServer());
        notifier = std::make_unique<plat::DesktopNotifier>(bus.Connection());
    }
    // Shown, once the server has logged as many notices.
    bool Shows(int count) {
        return QTest::qWaitFor(
            [&] { return bus.NotificationCalls(QStringLiteral("Notify")).size() == count; }, 15000);
    }
};

TEST_F(Notifications, AClickHandsTheServersActivationTokenOnWhileTheProgramActsOnIt) {
    QByteArray during = "not clicked";
    notifier->Notify(
        {.summary = "Sveglia!", .opened = [&] { during = qgetenv("XDG_ACTIVATION_TOKEN"); }});
    ASSERT_TRUE(Shows(1));
    ASSERT_TRUE(bus.ServerHandsActivationToken(1, QStringLiteral("gettone-1")));
    ASSERT_TRUE(bus.ServerInvokesAction(1, QStringLiteral("default")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return during != "not clicked"; }, 15000));
    EXPECT_EQ(during, "gettone-1");
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) << "left for another window";
}

// The server's own answer to a withdrawal (it tells the notice closed) and a late action on
// a notice withdrawn reach nobody; the notice shown now hears its action and its close.
TEST_F(Notifications, OnlyTheNoticeShownLastHearsTheServer) {
    std::vector<std::string> heard;
    const auto notice = [&](const std::string& name) {
        return plat::Notifier::Notice{
            .summary = name,
            .actions = {{"Basta", [&heard, name] { heard.push_back(name + " basta"); }}},
            .closed = [&heard, name] { heard.push_back(name + " closed"); }};
    };
    notifier->Notify(notice("first"));
    ASSERT_TRUE(Shows(1));
    notifier->Withdraw();
    notifier->Notify(notice("second"));
    ASSERT_TRUE(Shows(2));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return bus.NotificationCalls(QStringLiteral("CloseNotification")) ==
                   QStringList{QStringLiteral("CloseNotification 1")};
        },
        15000));
    ASSERT_TRUE(bus.ServerInvokesAction(1, QStringLiteral("basta")));
    ASSERT_TRUE(bus.ServerInvokesAction(2, QStringLiteral("basta")));
    // The server's signals come in order: the first heard is the last sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.empty(); }, 15000));
    EXPECT_EQ(heard, std::vector<std::string>{"second basta"});
    ASSERT_TRUE(bus.ServerClosesNotification(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 15000));
    EXPECT_EQ(heard[1], "second closed");
}

} // namespace

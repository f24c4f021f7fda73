// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_notifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>
#include <algorithm>

namespace plat {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
// The action of a click on the notification itself.
const QString OpenKey = QStringLiteral("default");
// A server that does not answer in this time is taken to be absent.
constexpr int AnswerMs = 2000;
constexpr unsigned char Normal = 1, Critical = 2;

QDBusMessage Call(const QString& method) {
    return QDBusMessage::createMethodCall(Service, Path, Service, method);
}

QString Key(const std::string& caption) {
    return QString::fromStdString(caption).remove(QLatin1Char('&')).toLower();
}

} // namespace

QDBusConnection& DesktopNotifier::Bus() {
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    return *bus_;
}

void DesktopNotifier::Listen() {
    if (listening_)
        return;
    listening_ = true;
    // Naming the service makes the bus deliver the signals only from the name's owner.
    QDBusConnection& bus = Bus();
    bus.connect(Service, Path, Service, QStringLiteral("ActionInvoked"), this,
                SLOT(ActionInvoked(uint, QString)));
    bus.connect(Service, Path, Service, QStringLiteral("ActivationToken"), this,
                SLOT(ActivationToken(uint, QString)));
    bus.connect(Service, Path, Service, QStringLiteral("NotificationClosed"), this,
                SLOT(NotificationClosed(uint, uint)));
}

void DesktopNotifier::Notify(Notice notice) {
    QDBusConnection& bus = Bus();
    if (!bus.isConnected())
        return;
    Listen();
    // The notice shown is updated in place; one whose number is not known yet goes.
    uint replaces = shown_ ? Id(*shown_) : 0;
    if (shown_ && replaces == 0)
        Withdraw();
    QStringList actions;
    if (notice.opened)
        actions << OpenKey << QString::fromStdString(notice.summary);
    for (const Action& action : notice.actions)
        actions << Key(action.caption) << QString::fromStdString(action.caption);
    QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(notice.urgent ? Critical : Normal)}};
    // Lets the server show the program's own name and icon.
    if (!QGuiApplication::desktopFileName().isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    QDBusMessage call = Call(QStringLiteral("Notify"));
    // Never expires: an ordinary notice stays as well, to be seen later.
    call << QCoreApplication::applicationName() << replaces << QString()
         << QString::fromStdString(notice.summary) << QString::fromStdString(notice.body) << actions
         << hints << 0;
    shown_ = std::make_shared<Sent>(Sent{bus.asyncCall(call, AnswerMs), std::move(notice)});
}

uint DesktopNotifier::Id(const Sent& sent) {
    if (!sent.call.isFinished())
        return 0;
    const QDBusPendingReply<uint> reply = sent.call;
    return reply.isValid() ? reply.value() : 0;
}

bool DesktopNotifier::Shown(uint id) const {
    return shown_ && id != 0 && id == Id(*shown_);
}

void DesktopNotifier::ActionInvoked(uint id, const QString& key) {
    if (!Shown(id))
        return;
    // The handler may show or withdraw notices: what it needs is taken first.
    const std::shared_ptr<Sent> sent = shown_;
    if (key == OpenKey && sent->notice.opened) {
        // Where the server hands over the right to bring a window forward (Wayland's
        // activation), the window system takes it from here as the window asks to be active.
        const bool token = !sent->activationToken.isEmpty();
        if (token)
            qputenv("XDG_ACTIVATION_TOKEN", sent->activationToken.toUtf8());
        sent->notice.opened();
        if (token)
            qunsetenv("XDG_ACTIVATION_TOKEN");
        return;
    }
    for (const Action& action : sent->notice.actions)
        if (Key(action.caption) == key && action.chosen) {
            action.chosen();
            return;
        }
}

void DesktopNotifier::ActivationToken(uint id, const QString& token) {
    if (Shown(id))
        shown_->activationToken = token;
}

void DesktopNotifier::NotificationClosed(uint id, uint) {
    if (!Shown(id))
        return;
    const std::shared_ptr<Sent> sent = std::move(shown_);
    sent->closed = true;
    if (sent->notice.closed)
        sent->notice.closed();
}

void DesktopNotifier::Withdraw() {
    if (shown_)
        Close(std::exchange(shown_, nullptr));
}

void DesktopNotifier::Close(const std::shared_ptr<Sent>& sent) {
    if (sent->call.isFinished()) {
        SendClose(*sent);
        return;
    }
    // The number comes later: withdraw it as soon as it is known.
    leaving_.push_back(sent);
    auto* watcher = new QDBusPendingCallWatcher(sent->call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, sent, watcher] {
        SendClose(*sent);
        std::erase(leaving_, sent);
        watcher->deleteLater();
    });
}

void DesktopNotifier::SendClose(Sent& sent) {
    const uint id = Id(sent);
    if (id == 0 || sent.closed)
        return;
    sent.closed = true;
    QDBusMessage call = Call(QStringLiteral("CloseNotification"));
    call << id;
    closes_.push_back(Bus().asyncCall(call, AnswerMs));
    // Only the unanswered ones are of interest to Settle.
    std::erase_if(closes_, [](const QDBusPendingCall& c) { return c.isFinished(); });
}

void DesktopNotifier::Settle() {
    Withdraw();
    for (const std::shared_ptr<Sent>& sent : leaving_) {
        sent->call.waitForFinished();
        SendClose(*sent);
    }
    for (QDBusPendingCall& close : closes_)
        close.waitForFinished();
}

} // namespace plat

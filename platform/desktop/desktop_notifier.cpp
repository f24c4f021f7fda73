// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_notifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace plat {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString ActionKey = QStringLiteral("basta");
// A server that does not answer in this time is taken to be absent.
constexpr int AnswerMs = 2000;
constexpr unsigned char Critical = 2;

QDBusMessage Call(const QString& method) {
    return QDBusMessage::createMethodCall(Service, Path, Service, method);
}

} // namespace

QDBusConnection& DesktopNotifier::Bus() {
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    return *bus_;
}

void DesktopNotifier::Notify(const std::string& summary, const std::string& body,
                             const std::string& action, std::function<void()> chosen) {
    QDBusConnection& bus = Bus();
    if (!bus.isConnected())
        return;
    chosen_ = std::move(chosen);
    // Naming the service makes the bus deliver the signal only from the name's owner.
    bus.connect(Service, Path, Service, QStringLiteral("ActionInvoked"), this,
                SLOT(ActionInvoked(uint, QString)));
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(Critical)}};
    // Lets the server show the program's own name and icon.
    if (!QGuiApplication::desktopFileName().isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    QDBusMessage call = Call(QStringLiteral("Notify"));
    call << QCoreApplication::applicationName() << uint{0} << QString()
         << QString::fromStdString(summary) << QString::fromStdString(body)
         << QStringList{ActionKey, QString::fromStdString(action)} << hints << 0; // never expires
    notify_ = bus.asyncCall(call, AnswerMs);
}

uint DesktopNotifier::Id() const {
    if (!notify_ || !notify_->isFinished())
        return 0;
    const QDBusPendingReply<uint> reply = *notify_;
    return reply.isValid() ? reply.value() : 0;
}

void DesktopNotifier::ActionInvoked(uint id, const QString& key) {
    if (id != 0 && id == Id() && key == ActionKey && !withdrawn_ && chosen_)
        chosen_();
}

void DesktopNotifier::Withdraw() {
    if (!notify_ || withdrawn_)
        return;
    withdrawn_ = true;
    if (notify_->isFinished()) {
        Close(Id());
        return;
    }
    // The number comes later: withdraw it as soon as it is known.
    auto* watcher = new QDBusPendingCallWatcher(*notify_, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        Close(Id());
        watcher->deleteLater();
    });
}

void DesktopNotifier::Close(uint id) {
    if (id == 0 || close_)
        return;
    QDBusMessage call = Call(QStringLiteral("CloseNotification"));
    call << id;
    close_ = Bus().asyncCall(call, AnswerMs);
}

void DesktopNotifier::Settle() {
    if (!notify_)
        return;
    withdrawn_ = true;
    notify_->waitForFinished();
    Close(Id());
    if (close_)
        close_->waitForFinished();
}

} // namespace plat

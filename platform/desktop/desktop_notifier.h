// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

namespace plat {

// Notifications through the desktop's notification server on the session bus. No call
// waits for the server: a notification's number arrives when it arrives. Only the server
// itself is heard: the same signals from any other client on the bus are not.
class DesktopNotifier : public QObject, public Notifier {
    Q_OBJECT

  public:
    // On the session bus, reached at the first notification.
    DesktopNotifier() = default;
    explicit DesktopNotifier(QDBusConnection bus) : bus_(std::move(bus)) {}

    void Notify(Notice notice) override;
    void Withdraw() override;
    // As the program ends: withdraws the notification and waits, a moment at most, until
    // the server has heard it.
    void Settle();

  private slots:
    void ActionInvoked(uint id, const QString& key);
    void ActivationToken(uint id, const QString& token);
    void NotificationClosed(uint id, uint reason);

  private:
    // A notification as asked for; its number comes with the server's answer.
    struct Sent {
        QDBusPendingCall call;
        Notice notice;
        QString activationToken;
        bool closed = false;
    };

    QDBusConnection& Bus();
    void Listen();
    static uint Id(const Sent& sent);
    // Whether the server's signal is about the notification shown now.
    bool Shown(uint id) const;
    void Close(const std::shared_ptr<Sent>& sent);
    void SendClose(Sent& sent);

    std::optional<QDBusConnection> bus_;
    bool listening_ = false;
    std::shared_ptr<Sent> shown_;
    // Withdrawn before their number came: closed as soon as it does.
    std::vector<std::shared_ptr<Sent>> leaving_;
    std::vector<QDBusPendingCall> closes_;
};

} // namespace plat

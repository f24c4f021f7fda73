// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime/services.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <optional>

namespace plat {

// A critical notification through the desktop's notification server on the session bus.
// No call waits for the server: the notification's number arrives when it arrives. Only
// the server itself may pick the action: the same signal from any other client on the bus
// is not heard.
class DesktopNotifier : public QObject, public Notifier {
    Q_OBJECT

  public:
    // On the session bus, reached at the first notification.
    DesktopNotifier() = default;
    explicit DesktopNotifier(QDBusConnection bus) : bus_(std::move(bus)) {}

    void Notify(const std::string& summary, const std::string& body, const std::string& action,
                std::function<void()> chosen) override;
    void Withdraw() override;
    // As the program ends: withdraws the notification and waits, a moment at most, until
    // the server has heard it.
    void Settle();

  private slots:
    void ActionInvoked(uint id, const QString& key);

  private:
    QDBusConnection& Bus();
    uint Id() const;
    void Close(uint id);

    std::optional<QDBusConnection> bus_;
    std::optional<QDBusPendingCall> notify_;
    std::optional<QDBusPendingCall> close_;
    std::function<void()> chosen_;
    bool withdrawn_ = false;
};

} // namespace plat

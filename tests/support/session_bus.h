// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/private_server.h"

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace support {

// A session bus for one test alone, from which no service of the machine can be started,
// with a stand-in notification server (python3-dbusmock's template) when asked for. Every
// process is ended by PID.
class PrivateSessionBus : public support::PrivateServer {
  public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    bool Ok() const { return !address_.isEmpty(); }
    QString Address() const { return address_; }
    // The test's own connection to the bus.
    QDBusConnection Connection() const;

    bool StartNotificationServer();
    // The calls the notification server received, as its log writes them ("Notify ...").
    QStringList NotificationCalls(const QString& method) const;
    // The notification server says that the user picked an action on a notification.
    bool ServerInvokesAction(uint id, const QString& key);
    // The notification server says that a notification went: closed by the user (reason
    // 2), expired (1).
    bool ServerClosesNotification(uint id, uint reason);
    // The notification server hands over the token that lets the program bring a window
    // forward, as it does before it tells a click on the notification.
    bool ServerHandsActivationToken(uint id, const QString& token);

    // Starts a monitor of the Notify calls on the bus; Monitored() is what it saw, each
    // argument with its type.
    bool StartMonitor();
    QString Monitored();

  private:
    bool ServerSignals(const QString& name, const QString& signature, const QVariantList& args);

    QString address_;
    QProcess* bus_ = nullptr;
    QProcess* server_ = nullptr;
    QProcess* monitor_ = nullptr;
    QString monitored_;
};

} // namespace support

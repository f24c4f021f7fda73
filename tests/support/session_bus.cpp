// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/session_bus.h"

#include "tests/support/eventually.h"
#include "tests/support/sound_server.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>

namespace support {

namespace {

// Runs a dbus-daemon on a socket in the folder dir_ and takes the address the daemon prints as the
// one thing everything else depends on. The notification server, the monitor and the test's own
// connection are all pointed at that address, so Ok() has to hold before they are used. Calls the
// server received are read back from its log file, while what the monitor prints gathers in
// monitored_. Signals from the server are made by asking the mock, over the bus, to emit them.
const QString Notifications = QStringLiteral("org.freedesktop.Notifications");

// Qt shares connections by name within a process, so the address is part of the name: two buses
// alive at once get two connections.
QString ConnectionName(const QString& address) {
    return QStringLiteral("prova-") + address;
}

} // namespace

PrivateSessionBus::PrivateSessionBus() {
    // Each early return leaves address_ empty, which is how Ok() tells that the bus did not come
    // up.
    if (!dir_.isValid())
        return;
    const QString socket = dir_.filePath(QStringLiteral("bus"));
    // Like a session bus, but with no folders of services to start on demand.
    QFile config(dir_.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                                "Configuration 1.0//EN\" "
                                "\"http://www.freedesktop.org/standards/dbus/1.0/"
                                "busconfig.dtd\">\n<busconfig><type>session</type>"
                                "<listen>unix:path=%1</listen><policy context=\"default\">"
                                "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                "</busconfig>\n")
                     .arg(socket)
                     .toUtf8());
    // Closing writes out what is still buffered, so the daemon finds the whole configuration when
    // it starts.
    config.close();
    bus_ = &NewProcess();
    bus_->setStandardErrorFile(QProcess::nullDevice()); // it cannot raise its fd limit here
    // With --nofork the daemon stays the very process that was started here, so ending that
    // process ends the bus.
    bus_->start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address")});
    // A started process is not yet a bus. The daemon prints its address on one line, and waiting
    // for a complete line keeps half an address from being read.
    if (!bus_->waitForStarted(5000) || !support::Eventually([&] {
            bus_->waitForReadyRead(20);
            return bus_->canReadLine();
        }))
        return;
    address_ = QString::fromUtf8(bus_->readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus() {
    // Qt keeps a named connection open until it is disconnected by name, even when no
    // QDBusConnection object refers to it any more.
    QDBusConnection::disconnectFromBus(ConnectionName(address_));
}

QDBusConnection PrivateSessionBus::Connection() const {
    // The first call connects; later calls find the same name and get the same connection back.
    return QDBusConnection::connectToBus(address_, ConnectionName(address_));
}

bool PrivateSessionBus::StartNotificationServer() {
    server_ = &NewProcess();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The server looks for its session bus in this variable; with the inherited value it would
    // register on the user's own bus.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    server_->setProcessEnvironment(env);
    server_->setProcessChannelMode(QProcess::MergedChannels);
    server_->start(QStringLiteral(SYSTEM_PYTHON),
                   {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                    QStringLiteral("notification_daemon"), QStringLiteral("-l"),
                    dir_.filePath(QStringLiteral("notifications.log"))});
    if (!server_->waitForStarted(5000))
        return false;
    QDBusConnection bus = Connection();
    // Python needs a while after its start to claim the name, and a call sent before that would
    // find no server.
    return support::Eventually(
        [&] { return bus.interface()->isServiceRegistered(Notifications).value(); });
}

QStringList PrivateSessionBus::NotificationCalls(const QString& method) const {
    QFile log(dir_.filePath(QStringLiteral("notifications.log")));
    QStringList calls;
    // A log that cannot be opened gives an empty list, the same as a server that received nothing.
    if (!log.open(QIODevice::ReadOnly))
        return calls;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        // Drops the first field of the line, then compares the next word with the method: "12.5
        // Notify x" becomes "Notify x", which is kept for Notify.
        const QString call = line.section(QLatin1Char(' '), 1);
        if (call.section(QLatin1Char(' '), 0, 0) == method)
            calls.push_back(call);
    }
    return calls;
}

bool PrivateSessionBus::ServerSignals(const QString& name, const QString& signature,
                                      const QVariantList& args) {
    QDBusMessage signal = QDBusMessage::createMethodCall(
        Notifications, QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
    // EmitSignal takes interface, signal name, signature and arguments; args goes in as one list,
    // not spread out, and its values must fit the signature in number and type.
    signal << Notifications << name << signature << args;
    // The call blocks until the mock answers; an error or a timeout gives false.
    return Connection().call(signal).type() == QDBusMessage::ReplyMessage;
}

bool PrivateSessionBus::ServerInvokesAction(uint id, const QString& key) {
    // The signature "us" is an unsigned 32-bit number and a string, so the id has to stay a uint
    // inside its QVariant.
    return ServerSignals(QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                         {QVariant::fromValue(id), key});
}

bool PrivateSessionBus::ServerClosesNotification(uint id, uint reason) {
    return ServerSignals(QStringLiteral("NotificationClosed"), QStringLiteral("uu"),
                         {QVariant::fromValue(id), QVariant::fromValue(reason)});
}

bool PrivateSessionBus::ServerHandsActivationToken(uint id, const QString& token) {
    return ServerSignals(QStringLiteral("ActivationToken"), QStringLiteral("us"),
                         {QVariant::fromValue(id), token});
}

bool PrivateSessionBus::StartMonitor() {
    monitor_ = &NewProcess();
    monitor_->start(QStringLiteral("dbus-monitor"),
                    {QStringLiteral("--address"), address_,
                     QStringLiteral("interface='org.freedesktop.Notifications',member='Notify'")});
    if (!monitor_->waitForStarted(5000))
        return false;
    // It is listening once it has told the bus so.
    return support::Eventually([&] {
        // The output arrives in pieces, so it is added up before the search; a word split between
        // two reads is still found.
        monitor_->waitForReadyRead(20);
        monitored_ += QString::fromUtf8(monitor_->readAllStandardOutput());
        return monitored_.contains(QStringLiteral("NameAcquired"));
    });
}

QString PrivateSessionBus::Monitored() {
    if (monitor_) {
        // Waits at most 50 ms for new output, so a call that has only just been made may show up
        // in a later look. The text returned is everything since the monitor started.
        monitor_->waitForReadyRead(50);
        monitored_ += QString::fromUtf8(monitor_->readAllStandardOutput());
    }
    return monitored_;
}

} // namespace support

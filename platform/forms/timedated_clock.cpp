// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/timedated_clock.h"

#include "platform/runtime/failure.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace plat {

namespace {

// Sets the time of day directly when the process may, and otherwise through the time service on
// the system bus. SetTimeOfDay tries the system clock first, and only a PermissionDenied leads on
// to AskTimeService, which blocks until the service replies. An error reply goes to Refused, which
// turns D-Bus error names into the program's own failures, so callers meet one kind of exception
// whichever way was taken.
const QString Service = QStringLiteral("org.freedesktop.timedate1");

// The error names by which a bus or a service says that it is not there at all.
bool NoService(const QString& name) {
    static const QStringList absent = {
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
    };
    return absent.contains(name);
}

[[noreturn]] void Refused(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    if (name == Service + QStringLiteral(".AutomaticTimeSyncEnabled"))
        plat::Raise(plat::ErrorCode::PermissionDenied,
                    "Permesso negato: la sincronizzazione automatica dell'ora è attiva");
    if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        name == QLatin1String("org.freedesktop.PolicyKit1.Error.NotAuthorized"))
        plat::Raise(plat::ErrorCode::PermissionDenied,
                    "Permesso negato: autorizzazione a cambiare l'ora non concessa");
    // With no service to ask, the failure is the plain PermissionDenied that the direct attempt
    // gave, as when the bus can't be reached.
    if (NoService(name))
        plat::Raise(plat::ErrorCode::PermissionDenied);
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        plat::Raise(plat::ErrorCode::Unexpected, "Il servizio dell'ora non ha risposto");
    plat::Raise(plat::ErrorCode::Unexpected,
                "Cambio dell'ora non riuscito (" + name.toStdString() + ")");
}

void AskTimeService(int secondsSinceMidnight) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        plat::Raise(plat::ErrorCode::PermissionDenied);
    // Today's local date with the wanted time. 45296 gives 12:34:56: 45296 / 3600 = 12, 45296 / 60
    // % 60 = 754 % 60 = 34, 45296 % 60 = 56. The argument must lie from 0 to 86399.
    const QDateTime when(QDate::currentDate(),
                         QTime(secondsSinceMidnight / 3600, secondsSinceMidnight / 60 % 60,
                               secondsSinceMidnight % 60));
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, QStringLiteral("/org/freedesktop/timedate1"), Service, QStringLiteral("SetTime"));
    const bool relative = false, interactive = true;
    // SetTime expects a signed 64-bit count of microseconds since the epoch, hence the cast and
    // the factor on Qt's milliseconds. With relative false the count is a moment, not an offset
    // from the present time.
    call << static_cast<qlonglong>(when.toMSecsSinceEpoch() * 1000) << relative << interactive;
    call.setInteractiveAuthorizationAllowed(true);
    // Blocking, with no events handled meanwhile, so that no other tick or keystroke can
    // start a second request while the user answers an authorisation prompt.
    const QDBusMessage reply = bus.call(call, QDBus::Block);
    // Failures on this side, such as a timeout, also arrive as error messages, so this one test
    // covers them.
    if (reply.type() == QDBusMessage::ErrorMessage)
        Refused(reply);
}

} // namespace

plat::DateTime TimedatedClock::Now() {
    return system_.Now();
}

void TimedatedClock::SetTimeOfDay(int secondsSinceMidnight) {
    try {
        system_.SetTimeOfDay(secondsSinceMidnight);
        return;
    } catch (const plat::Failure& failure) {
        // Any other failure goes to the caller unchanged, without asking the service.
        if (failure.Code() != plat::ErrorCode::PermissionDenied)
            throw;
    }
    AskTimeService(secondsSinceMidnight);
}

} // namespace plat

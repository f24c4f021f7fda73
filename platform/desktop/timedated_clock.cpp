// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/timedated_clock.h"

#include "platform/runtime/failure.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <limits>
#include <optional>
#include <utility>

namespace plat {

namespace {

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

// A missing service has refused nothing: the user is told that it is not there, not that
// the setting was denied.
[[noreturn]] void RaiseNoService() {
    plat::Raise(plat::ErrorCode::Unexpected, "Il servizio dell'ora non è disponibile");
}

[[noreturn]] void Refused(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    if (name == Service + QStringLiteral(".AutomaticTimeSyncEnabled"))
        plat::Raise(plat::ErrorCode::PermissionDenied,
                    "Permesso negato: la sincronizzazione automatica dell'ora è attiva "
                    "(disattivarla con: timedatectl set-ntp false)");
    if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        name == QLatin1String("org.freedesktop.PolicyKit1.Error.NotAuthorized"))
        plat::Raise(plat::ErrorCode::PermissionDenied,
                    "Permesso negato: autorizzazione a cambiare l'ora non concessa");
    if (NoService(name))
        RaiseNoService();
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        plat::Raise(plat::ErrorCode::Unexpected, "Il servizio dell'ora non ha risposto");
    plat::Raise(plat::ErrorCode::Unexpected,
                "Cambio dell'ora non riuscito (" + name.toStdString() + ")");
}

QDBusMessage SetTimeCall(int secondsSinceMidnight) {
    const QDateTime when(QDate::currentDate(),
                         QTime(secondsSinceMidnight / 3600, secondsSinceMidnight / 60 % 60,
                               secondsSinceMidnight % 60));
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, QStringLiteral("/org/freedesktop/timedate1"), Service, QStringLiteral("SetTime"));
    const bool relative = false, interactive = true;
    call << static_cast<qlonglong>(when.toMSecsSinceEpoch() * 1000) << relative << interactive;
    call.setInteractiveAuthorizationAllowed(true);
    return call;
}

// The answer may wait on a person at an authorisation prompt, so the call has no timeout
// of its own (libdbus's infinite one); the prompt's own limit decides.
constexpr int NoTimeout = std::numeric_limits<int>::max();

} // namespace

TimedatedClock::TimedatedClock() = default;
TimedatedClock::~TimedatedClock() = default;

plat::DateTime TimedatedClock::Now() {
    return system_.Now();
}

void TimedatedClock::SetTimeOfDay(int secondsSinceMidnight) {
    if (SettingPending()) {
        held_ = secondsSinceMidnight;
        return;
    }
    try {
        system_.SetTimeOfDay(secondsSinceMidnight);
        return;
    } catch (const plat::Failure& failure) {
        if (failure.Code() != plat::ErrorCode::PermissionDenied)
            throw;
    }
    Ask(secondsSinceMidnight);
}

void TimedatedClock::Ask(int secondsSinceMidnight) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        RaiseNoService();
    pending_ = std::make_unique<QDBusPendingCallWatcher>(
        bus.asyncCall(SetTimeCall(secondsSinceMidnight), NoTimeout));
    QObject::connect(pending_.get(), &QDBusPendingCallWatcher::finished, pending_.get(),
                     [this] { Answered(); });
}

void TimedatedClock::Answered() {
    const QDBusMessage reply = pending_->reply();
    // The watcher is inside its own signal: it goes once the event loop is back.
    pending_.release()->deleteLater();
    std::optional<int> next;
    std::swap(next, held_);
    try {
        if (reply.type() == QDBusMessage::ErrorMessage)
            Refused(reply);
        if (next)
            SetTimeOfDay(*next);
    } catch (const plat::Failure& refusal) {
        TellLateRefusal(refusal);
    }
}

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
// The wall clock's clock when it may not set the time itself: what it asks of the time
// service and how it reports the service's refusals. The service is a mock on a private
// bus; the probe that asks runs without the right to set the clock, so the machine's time
// stays as it is whatever the code under test does.
#include "platform/runtime/failure.h"
#include "tests/support/confined_start.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString TimeService = QStringLiteral("org.freedesktop.timedate1");

std::string Line(plat::ErrorCode code, const std::string& text) {
    return std::to_string(static_cast<int>(code)) + " " + text + "\n";
}

// The time of day now, in whole seconds: what the probe asks for, so that even a setting
// wrongly let through would not move the clock forward.
int SecondsNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// Today's local date at that time of day, in microseconds since the epoch.
long long TodayAtMicroseconds(int seconds) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    t.tm_hour = seconds / 3600;
    t.tm_min = seconds / 60 % 60;
    t.tm_sec = seconds % 60;
    t.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&t)) * 1000000;
}

class TimeServiceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "timedated_clock_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void TearDown() override {
        for (QProcess* p : {mock_.get(), bus_.get()}) {
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    QString Address() const { return QStringLiteral("unix:path=") + dir_.filePath("bus"); }
    QString LogPath() const { return dir_.filePath("mock.log"); }

    // A bus of our own: no real service can hear what is asked on it.
    void StartBus() {
        bus_ = std::make_unique<QProcess>();
        bus_->setStandardErrorFile(QProcess::nullDevice()); // it cannot raise its fd limit here
        bus_->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--address=") + Address()});
        ASSERT_TRUE(bus_->waitForStarted(5000)) << "dbus-daemon not found";
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(dir_.filePath("bus")); }));
    }

    void StartTimeServiceMock() {
        mock_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), Address());
        mock_->setProcessEnvironment(env);
        mock_->setProcessChannelMode(QProcess::MergedChannels);
        mock_->start(QStringLiteral(SYSTEM_PYTHON),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                      QStringLiteral("--template"), QStringLiteral("timedated"),
                      QStringLiteral("-l"), LogPath()});
        ASSERT_TRUE(mock_->waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] { return ServiceOnBus(); }))
            << "the timedated mock (python3-dbusmock) did not start: "
            << mock_->readAll().toStdString();
    }

    bool ServiceOnBus() {
        return Send({QStringLiteral("--dest=org.freedesktop.DBus"),
                     QStringLiteral("/org/freedesktop/DBus"),
                     QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                     QStringLiteral("string:") + TimeService})
            .contains(QStringLiteral("boolean true"));
    }

    // From now on the mock answers SetTime by running that Python code.
    void SetTimeRuns(const QString& code) {
        Send({QStringLiteral("--dest=") + TimeService, QStringLiteral("/org/freedesktop/timedate1"),
              QStringLiteral("org.freedesktop.DBus.Mock.AddMethod"),
              QStringLiteral("string:") + TimeService, QStringLiteral("string:SetTime"),
              QStringLiteral("string:xbb"), QStringLiteral("string:"),
              QStringLiteral("string:") + code});
    }
    static QString Refuse(const QString& errorName) {
        return QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')")
            .arg(errorName);
    }
    // Answering only after that many seconds, as when the user takes that long at the
    // authorisation prompt.
    static QString After(double seconds) {
        return QStringLiteral("import time; time.sleep(%1); ").arg(seconds);
    }

    // The SetTime calls the mock received, each as "usec relative interactive".
    QStringList SetTimeCalls() const {
        QFile log(LogPath());
        QStringList calls;
        if (!log.open(QIODevice::ReadOnly))
            return calls;
        for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.size() == 5 && words[1] == QLatin1String("SetTime") &&
                words[2] != QLatin1String("raised:"))
                calls.push_back(words.mid(2).join(QLatin1Char(' ')));
        }
        return calls;
    }

    // Runs the probe stripped of the right to set the clock, on the system bus given; with
    // later seconds, those are asked for while the first question waits. With a speed,
    // the probe's clocks run that many times faster than the real one (libfaketime), so
    // that a wait of one real second is a hundred on the probe's timers.
    std::string Probe(int seconds, const QString& busAddress, const QList<int>& later = {},
                      int speed = 1) {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (speed != 1) {
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAKETIME_LIBRARY));
            env.insert(QStringLiteral("FAKETIME"), QStringLiteral("+0 x%1").arg(speed));
            // The preloaded library comes before the sanitizers' runtime in a sanitized
            // build; it only changes what the clocks read.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
        }
        QStringList args{QString::number(seconds)};
        for (int s : later)
            args.push_back(QString::number(s));
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        EXPECT_TRUE(support::StartConfined(probe, QStringLiteral(TIMEDATED_PROBE), args, env,
                                           {.system = busAddress}));
        EXPECT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(probe.exitCode(), 0) << "the probe did not run";
        return probe.readAllStandardOutput().toStdString();
    }

  private:
    template <class Ready> static bool WaitFor(Ready ready) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            if (ready())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    QString Send(const QStringList& args) {
        QProcess send;
        send.start(QStringLiteral("dbus-send"), QStringList{QStringLiteral("--bus=") + Address(),
                                                            QStringLiteral("--print-reply")} +
                                                    args);
        send.waitForFinished(30000);
        return QString::fromUtf8(send.readAllStandardOutput());
    }

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> mock_;
};

TEST_F(TimeServiceTest, AsksForTodayAtThatSecondAllowingAnAuthorisationPrompt) {
    StartBus();
    StartTimeServiceMock();
    const int seconds = SecondsNow();
    EXPECT_EQ(Probe(seconds, Address()), "set\n");
    const QStringList calls = SetTimeCalls();
    ASSERT_EQ(calls.size(), 1) << calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(calls[0].toStdString(), std::to_string(TodayAtMicroseconds(seconds)) + " False True");
}

// Qt D-Bus gives up on a call after 25 s by default, long before a person may have
// answered the authorisation prompt. Here the service answers after 100 s of the probe's
// time, one real second; meanwhile the probe goes on ticking and asks three times more,
// which sends nothing until the answer, then only the latest.
TEST_F(TimeServiceTest, WaitsForTheUserAsLongAsItTakesAndAsksNothingMeanwhile) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(FAKETIME_LIBRARY)))
        << "libfaketime is needed (Debian package libfaketime)";
    StartBus();
    StartTimeServiceMock();
    SetTimeRuns(After(1));
    const int seconds = SecondsNow();
    EXPECT_EQ(Probe(seconds, Address(), {seconds + 1, seconds + 2, seconds + 3}, 100),
              "set\nticked while waiting: yes\n");
    const QStringList calls = SetTimeCalls();
    ASSERT_EQ(calls.size(), 2) << calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(calls[0].toStdString(), std::to_string(TodayAtMicroseconds(seconds)) + " False True");
    EXPECT_EQ(calls[1].toStdString(),
              std::to_string(TodayAtMicroseconds(seconds + 3)) + " False True");
}

TEST_F(TimeServiceTest, ARefusalDropsWhatWasAskedForMeanwhile) {
    StartBus();
    StartTimeServiceMock();
    SetTimeRuns(After(0.3) + Refuse(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")));
    const int seconds = SecondsNow();
    EXPECT_EQ(Probe(seconds, Address(), {seconds + 1}),
              Line(plat::ErrorCode::PermissionDenied,
                   "Permesso negato: autorizzazione a cambiare l'ora non concessa") +
                  "ticked while waiting: yes\n");
    EXPECT_EQ(SetTimeCalls().size(), 1);
}

struct Refusal {
    const char* errorName;
    plat::ErrorCode code;
    std::string description;
};

void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << refusal.errorName;
}

class TimeServiceRefusal : public TimeServiceTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TimeServiceRefusal, IsToldInItsOwnWords) {
    StartBus();
    StartTimeServiceMock();
    SetTimeRuns(Refuse(QString::fromLatin1(GetParam().errorName)));
    EXPECT_EQ(Probe(SecondsNow(), Address()), Line(GetParam().code, GetParam().description));
    EXPECT_EQ(SetTimeCalls().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, TimeServiceRefusal,
    ::testing::Values(Refusal{"org.freedesktop.timedate1.AutomaticTimeSyncEnabled",
                              plat::ErrorCode::PermissionDenied,
                              "Permesso negato: la sincronizzazione automatica dell'ora è attiva "
                              "(disattivarla con: timedatectl set-ntp false)"},
                      Refusal{"org.freedesktop.DBus.Error.AccessDenied",
                              plat::ErrorCode::PermissionDenied,
                              "Permesso negato: autorizzazione a cambiare l'ora non concessa"},
                      Refusal{"org.freedesktop.DBus.Error.Failed", plat::ErrorCode::Unexpected,
                              "Cambio dell'ora non riuscito (org.freedesktop.DBus.Error.Failed)"}),
    [](const auto& info) {
        const std::string name = info.param.errorName;
        return name.substr(name.rfind('.') + 1);
    });

// Nothing was refused: the service is not there to ask.
TEST_F(TimeServiceTest, WithNoServiceOrNoBusItSaysTheServiceIsMissing) {
    const std::string missing =
        Line(plat::ErrorCode::Unexpected, "Il servizio dell'ora non è disponibile");
    StartBus();
    EXPECT_EQ(Probe(SecondsNow(), Address()), missing) << "a bus without the time service";
    EXPECT_EQ(Probe(SecondsNow(), support::NoBus), missing) << "no bus at all";
}

} // namespace

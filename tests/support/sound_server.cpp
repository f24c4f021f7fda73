// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sound_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cmath>

namespace support {

namespace {

// Starts a PulseAudio server with a null sink and records that sink's monitor through a parec
// process, so that a test can measure what was played. Bytes from parec pass through Take() into
// samples_, and times are positions in that list divided by this rate, counted from the first
// sample and not from the wall clock. StartRecording() comes first; samples_ then grows only while
// one of the recording methods runs, and LouderThan() and Rms() just look at what is already
// there.
constexpr int Rate = 44100; // a bell rings mostly above 4 kHz

} // namespace

// An inherited PULSE_SINK could name a sink that this server does not have, and PULSE_COOKIE would
// bring in the user's own credentials, so both are dropped.
QProcessEnvironment SoundClientEnvironment(const QString& address) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address);
    env.remove(QStringLiteral("PULSE_COOKIE"));
    env.remove(QStringLiteral("PULSE_SINK"));
    return env;
}

PrivateSoundServer::PrivateSoundServer() {
    if (!dir_.isValid())
        return;
    const QString run = dir_.filePath(QStringLiteral("run"));
    const QString home = dir_.filePath(QStringLiteral("home"));
    // Both folders have to exist before the start, as the server makes its socket inside run.
    QDir().mkpath(run);
    QDir().mkpath(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), NoBus);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), NoBus);
    // The server itself must not inherit the address of another server, or the user's display.
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DISPLAY"));
    server_ = &NewProcess();
    server_->setProcessEnvironment(env);
    server_->setStandardOutputFile(dir_.filePath(QStringLiteral("server.log")));
    // Both streams share one file; Append keeps the opening for errors from emptying it again.
    server_->setStandardErrorFile(dir_.filePath(QStringLiteral("server.log")), QIODevice::Append);
    // -n: none of the machine's own start-up script, so no hardware, no session bus, no
    // publishing on the X display; root only earns a warning.
    server_->start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--system=no"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--realtime=no"),
                    QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=prova"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + run +
                        QStringLiteral("/native")});
    if (!server_->waitForStarted(5000))
        return;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000 && server_->state() == QProcess::Running) {
        // The socket appears when the protocol module loads, some time after the process has
        // started. Until then a client could not connect, so only this sets ok_.
        if (QFile::exists(run + QStringLiteral("/native"))) {
            ok_ = true;
            return;
        }
        QThread::msleep(20);
    }
}

QString PrivateSoundServer::Address() const {
    // Has to name the same socket as the one given to module-native-protocol-unix in the
    // constructor.
    return QStringLiteral("unix:") + dir_.filePath(QStringLiteral("run/native"));
}

QString PrivateSoundServer::ClientCache() const {
    return dir_.filePath(QStringLiteral("cache"));
}

QString PrivateSoundServer::Log() const {
    QFile log(dir_.filePath(QStringLiteral("server.log")));
    // An unreadable log and an empty one both give an empty string.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

bool PrivateSoundServer::StartRecording() {
    recorder_ = &NewProcess();
    recorder_->setProcessEnvironment(SoundClientEnvironment(Address()));
    // The format is tied to the reading side: s16le with one channel gives the two bytes per
    // sample that Take() joins, and the rate is the one Recorded() and Rms() count with.
    recorder_->start(QStringLiteral("parec"),
                     {QStringLiteral("--device=prova.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=") + QString::number(Rate),
                      QStringLiteral("--latency-msec=20")});
    if (!recorder_->waitForStarted(5000))
        return false;
    // Recording has begun once the first samples arrive.
    QElapsedTimer waited;
    waited.start();
    // Silent samples count as well; the wait is for data, not for sound.
    while (samples_.empty() && waited.elapsed() < 30000) {
        recorder_->waitForReadyRead(100);
        Take();
    }
    return !samples_.empty();
}

void PrivateSoundServer::Record(int ms) {
    if (!recorder_)
        return;
    QElapsedTimer waited;
    waited.start();
    do {
        // Waits only for the time left, 20 ms when 30 of 50 have passed. The floor of 1 matters
        // because Qt takes a timeout of -1 as no limit. The body runs at least once, so even
        // Record(0) takes in what has arrived.
        recorder_->waitForReadyRead(static_cast<int>(std::max<qint64>(1, ms - waited.elapsed())));
        Take();
    } while (waited.elapsed() < ms);
}

bool PrivateSoundServer::LouderThan(double from, double loudness) const {
    // Looks at whole blocks of 0.1 s only: from 1.0 with 1.25 s recorded it checks 1.0 to 1.1 and
    // 1.1 to 1.2, and leaves the rest until more has come.
    for (double block = from; block + 0.1 <= Recorded(); block += 0.1)
        if (Rms(block, block + 0.1) > loudness)
            return true;
    return false;
}

bool PrivateSoundServer::RecordUntilLoud(double from, double loudness, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!LouderThan(from, loudness) && waited.elapsed() < ms)
        Record(50);
    // Looks once more, since the last Record() may have brought the loud block just as the time
    // ran out.
    return LouderThan(from, loudness);
}

bool PrivateSoundServer::RecordUntil(double to, int ms) {
    QElapsedTimer waited;
    waited.start();
    // Two clocks are at work: `to` counts recorded seconds, ms real time, so a recorder that
    // delivers nothing still ends the loop.
    while (Recorded() < to && waited.elapsed() < ms)
        Record(50);
    return Recorded() >= to;
}

void PrivateSoundServer::Take() {
    pending_ += recorder_->readAllStandardOutput();
    // A read may end in the middle of a sample. Of 5 bytes, 5 / 2 * 2 = 4 are used now and the
    // fifth stays in pending_ for the next call.
    const qsizetype whole = pending_.size() / 2 * 2;
    // The low byte comes first: 0x34, 0x12 gives 0x1234. The casts to unsigned char keep a byte
    // above 0x7F from spreading its sign over the high byte.
    for (qsizetype i = 0; i < whole; i += 2)
        samples_.push_back(static_cast<short>(static_cast<unsigned char>(pending_[i]) |
                                              static_cast<unsigned char>(pending_[i + 1]) << 8));
    pending_.remove(0, whole);
}

double PrivateSoundServer::Recorded() const {
    return static_cast<double>(samples_.size()) / Rate;
}

double PrivateSoundServer::Rms(double from, double to) const {
    // The stretch runs from first up to but not including last, so 0 to 0.1 s covers samples 0 to
    // 4409. A negative start is moved to 0.
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * Rate);
    const auto last = static_cast<std::size_t>(to * Rate);
    // Comparisons with the NaN returned here are false, so a test for loud and a test for quiet
    // both fail on a stretch that was not recorded.
    if (last <= first || last > samples_.size())
        return std::nan(""); // not recorded: neither loud nor silent
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += static_cast<double>(samples_[i]) * samples_[i];
    // Squaring keeps the two halves of a wave from cancelling out: 300 and -400 give the root of
    // 125000, about 354.
    return std::sqrt(sum / static_cast<double>(last - first));
}

} // namespace support

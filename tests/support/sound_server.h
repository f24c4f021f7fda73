// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/confined_start.h"
#include "tests/support/private_server.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <vector>

namespace support {

// A sound server for one test alone: its own runtime and home folders, no system instance,
// no session bus, one null sink whose monitor can be recorded. Programs reach it only
// through the address given to them, so nothing is ever played on the machine's own
// server. It is ended by PID.
class PrivateSoundServer : public support::PrivateServer {
  public:
    PrivateSoundServer();

    bool Ok() const { return ok_; }
    QString Address() const; // for PULSE_SERVER
    // For XDG_CACHE_HOME of the programs that play on it: the sound library keeps where it
    // found each sound there, which must neither outlive the test nor reach the user's home.
    QString ClientCache() const;
    // What the server wrote, for a test that finds it not running.
    QString Log() const;

    // Records what the null sink plays, from now on.
    bool StartRecording();
    // Goes on recording for ms milliseconds, after taking in what has come meanwhile.
    void Record(int ms);
    // Whether a tenth of a second recorded from `from` on is louder than `loudness`.
    bool LouderThan(double from, double loudness) const;
    // Records until it is, for up to ms; whether it was.
    bool RecordUntilLoud(double from, double loudness, int ms = 30000);
    // Records until `to` seconds have been recorded, for up to ms; whether they were.
    bool RecordUntil(double to, int ms = 30000);
    // Seconds recorded so far.
    double Recorded() const;
    // The root mean square of the recorded samples from `from` to `to` seconds; full scale
    // is 32767. Not a number when that stretch has not been recorded.
    double Rms(double from, double to) const;

  private:
    void Take();

    QProcess* server_ = nullptr;
    QProcess* recorder_ = nullptr;
    std::vector<short> samples_;
    QByteArray pending_;
    bool ok_ = false;
};

// The environment for a process that talks to the sound server, and nowhere else.
QProcessEnvironment SoundClientEnvironment(const QString& address);

} // namespace support

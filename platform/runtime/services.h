// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datetime.h"
#include "failure.h"
#include "open_forms.h"
#include "variant.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// The outside world as the forms see it. The program passes the real implementations;
// tests pass doubles (tests/support).

class Clock {
  public:
    virtual ~Clock() = default;
    // The local date and time now.
    virtual DateTime Now() = 0;
    // Sets the local time of day to secondsSinceMidnight (0 to 86399), keeping the date.
    // Fails (PermissionDenied, or a description of the refusal) when refused. A clock that
    // has to ask a service, which may in turn ask the user for authorisation, returns at
    // once instead and tells a refusal when it comes to the function given to
    // TellLateRefusalsTo.
    virtual void SetTimeOfDay(int secondsSinceMidnight) = 0;

    void TellLateRefusalsTo(std::function<void(const Failure&)> tell) {
        lateRefusal_ = std::move(tell);
    }

  protected:
    void TellLateRefusal(const Failure& refusal) {
        if (lateRefusal_)
            lateRefusal_(refusal);
    }

  private:
    std::function<void(const Failure&)> lateRefusal_;
};

enum class MessageStyle { Ok = 0, Warning = 48 };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Modal. Without a title the box is titled with the program's name.
    virtual void ShowMessage(const std::string& text, MessageStyle style,
                             const std::optional<std::string>& title) = 0;
    // Modal. Returns the typed text, or the empty text on Cancel.
    virtual std::string AskText(const std::string& prompt, const std::optional<std::string>& title,
                                const std::string& defaultText) = 0;
};

class Launcher {
  public:
    virtual ~Launcher() = default;
    // Starts a program by file name, detached, with a normal focused window; returns its
    // task number. Fails with FileNotFound when there is no such program.
    virtual int StartProgram(const std::string& file) = 0;
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// A sound of the desktop that calls for the user, played again and again until stopped.
class AlarmSound {
  public:
    virtual ~AlarmSound() = default;
    // `unheard` runs on the program's thread once it is known that the sound cannot be
    // heard (no sound server, or none such in the sound theme); the caller rings instead.
    virtual void Start(std::function<void()> unheard) = 0;
    virtual void Stop() = 0;
};

// A notification on the desktop that calls for the user.
class Notifier {
  public:
    struct Action {
        std::string caption;
        std::function<void()> chosen;
    };
    struct Notice {
        std::string summary, body;
        // Urgent: over everything else, and kept until withdrawn; otherwise the server's
        // ordinary notice, which it may put away in its list.
        bool urgent = true;
        std::vector<Action> actions; // the buttons on it, captions unlike in lower case
        // The user clicked the notice itself; the program's window may be brought forward
        // from here, where the desktop lets only the program that was clicked do that.
        std::function<void()> opened;
        // The user (or the server) closed it; not when it is withdrawn or replaced.
        std::function<void()> closed;
    };
    virtual ~Notifier() = default;
    // Shows the notice in place of the one shown, if any. Each function given runs on the
    // program's thread, and only for the notice shown last. Without a notification server
    // nothing shows and nothing runs.
    virtual void Notify(Notice notice) = 0;
    // Takes it away again.
    virtual void Withdraw() = 0;
};

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void Seed(double v) = 0;
    virtual float Next() = 0; // in [0, 1)
};

// The program's event loop as the handlers see it.
class Events {
  public:
    virtual ~Events() = default;
    // Runs the handlers that wait, each to its end; returns the number of loaded forms.
    virtual std::int16_t Yield() = 0;
    // Closes every form and ends the program at once, also from inside a nested loop such
    // as a modal box. The real loop never comes back; a test's records the request.
    virtual void End() = 0;
};

// The screen the windows open on.
class Screen {
  public:
    virtual ~Screen() = default;
    // In twips.
    virtual float Width() = 0;
    virtual float Height() = 0;
};

// The run-time services in the vocabulary the handlers use, and the program's register
// of open forms.
class Services {
  public:
    Services(Clock& clock, Dialogs& dialogs, Launcher& launcher, Beeper& beeper,
             RandomSource& random, AlarmSound& alarmSound, Notifier& notifier, Events& events,
             Screen& screen, OpenForms& forms)
        : clock_(clock), dialogs_(dialogs), launcher_(launcher), beeper_(beeper), random_(random),
          alarmSound_(alarmSound), notifier_(notifier), events_(events), screen_(screen),
          forms_(forms) {}

    DateTime CurrentDateTime();
    DateTime CurrentTime(); // whole part 0
    DateTime CurrentDate(); // no fraction
    // Single precision, 0 to 86400.0, which it reaches in a day's last milliseconds.
    float SecondsSinceMidnight();
    // The time of day to v in whole seconds, the date kept. A refusal may come after it
    // returned, while the user is asked for authorisation; it is handed to tell, with its
    // description.
    void SetSystemTime(DateTime v);
    void TellLateSetTimeRefusalsTo(const std::function<void(const std::string&)>& tell);

    void ShowMessage(const std::string& text, MessageStyle style = MessageStyle::Ok,
                     const std::optional<std::string>& title = std::nullopt);
    // A date-time default shows as its DateTimeText.
    std::string AskText(const std::string& prompt, const std::optional<std::string>& title = {},
                        const Variant& defaultValue = std::string());

    // A handler's trap over body: a run-time failure ends the body where it was raised,
    // leaving done what was done, and its description is told in an OK box titled with the
    // program's name, or handed to tell when the handler tells it its own way.
    void Trap(const std::function<void()>& body);
    void Trap(const std::function<void()>& body,
              const std::function<void(const std::string&)>& tell);

    int StartProgram(const std::string& file) { return launcher_.StartProgram(file); }
    void Beep() { beeper_.Beep(); }
    void RandomSeed(double v) { random_.Seed(v); }
    float RandomNext() { return random_.Next(); }
    // For what needs random numbers and nothing else of the services.
    RandomSource& random() { return random_; }

    void StartAlarmSound(std::function<void()> unheard) { alarmSound_.Start(std::move(unheard)); }
    void StopAlarmSound() { alarmSound_.Stop(); }
    void Notify(Notifier::Notice notice) { notifier_.Notify(std::move(notice)); }
    void WithdrawNotification() { notifier_.Withdraw(); }

    std::int16_t YieldEvents() { return events_.Yield(); }
    void EndProgram() { events_.End(); }
    float ScreenWidth() { return screen_.Width(); }
    float ScreenHeight() { return screen_.Height(); }

    OpenForms& forms() { return forms_; }

  private:
    Clock& clock_;
    Dialogs& dialogs_;
    Launcher& launcher_;
    Beeper& beeper_;
    RandomSource& random_;
    AlarmSound& alarmSound_;
    Notifier& notifier_;
    Events& events_;
    Screen& screen_;
    OpenForms& forms_;
};

} // namespace plat

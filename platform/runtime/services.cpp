// SPDX-License-Identifier: GPL-3.0-or-later
#include "services.h"

#include "conversions.h"

#include <cmath>

namespace plat {

// Derives dates and times from the clock's day count, passes messages and questions to the
// dialogs, and turns failures into descriptions for a caller's function. Each time function reads
// the clock once, so its result cannot mix two days around midnight. Failures raised in a trapped
// body are told at once, and the clock's late refusals when they come.
DateTime Services::CurrentDateTime() {
    return clock_.Now();
}

DateTime Services::CurrentTime() {
    const double now = clock_.Now().value;
    // The fraction is the time of day: 45000.75 gives 0.75, which is 18:00.
    return DateTime{now - std::floor(now)};
}

DateTime Services::CurrentDate() {
    return DateTime{std::floor(clock_.Now().value)};
}

float Services::SecondsSinceMidnight() {
    // Straight from the fraction, not rounded to whole seconds: the single-precision
    // result reaches 86400 within the last milliseconds of the day, as the clock face's
    // hour-24 handling expects.
    const double now = clock_.Now().value;
    return static_cast<float>((now - std::floor(now)) * 86400.0);
}

void Services::SetSystemTime(DateTime v) {
    const TimeOfDay t = TimePart(v);
    // 13:05:09 becomes 46800 + 300 + 9 = 47109.
    clock_.SetTimeOfDay(t.hour * 3600 + t.minute * 60 + t.second);
}

void Services::TellLateSetTimeRefusalsTo(const std::function<void(const std::string&)>& tell) {
    // The lambda holds its own copy of tell, since a refusal may come after this call has
    // returned.
    clock_.TellLateRefusalsTo([tell](const Failure& refusal) { tell(ErrorDescription(refusal)); });
}

void Services::ShowMessage(const std::string& text, MessageStyle style,
                           const std::optional<std::string>& title) {
    dialogs_.ShowMessage(text, style, title);
}

void Services::Trap(const std::function<void()>& body) {
    Trap(body, [this](const std::string& description) { ShowMessage(description); });
}

// Only a Failure is caught; other exceptions, and whatever tell itself raises, pass on to the
// caller.
void Services::Trap(const std::function<void()>& body,
                    const std::function<void(const std::string&)>& tell) {
    try {
        body();
    } catch (const Failure& failure) {
        tell(ErrorDescription(failure));
    }
}

std::string Services::AskText(const std::string& prompt, const std::optional<std::string>& title,
                              const Variant& defaultValue) {
    return dialogs_.AskText(prompt, title, ValueText(defaultValue));
}

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
#include "characters.h"
#include "conversions.h"
#include "failure.h"

#include <chrono>
#include <optional>

namespace plat {

namespace {

using detail::IsBlank;
using detail::IsDigit;

// Turns a text into a date, a time or both in one scan from left to right, then into the serial
// number of a DateTime. Reader gives a Reading when the whole text fits the forms; ReadText turns
// its nullopt into TypeMismatch, while IsDateText just reports it. The public functions differ in
// which parts of the Reading they require or drop.
struct Reading {
    std::optional<CivilDate> date;
    std::optional<TimeOfDay> time;
};

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Reading> Read() {
        SkipBlanks();
        Reading r;
        const std::size_t start = i_;
        r.date = Date();
        if (r.date) {
            const std::size_t beforeBlanks = i_;
            SkipBlanks();
            // A time must be parted from the date by a blank, while blanks that end the text call
            // for no time: "25/12/2000 " is a date alone.
            if (i_ > beforeBlanks && !AtEnd()) {
                r.time = Time();
                if (!r.time) {
                    return std::nullopt;
                }
            }
        } else {
            // Date may have moved on before it gave up: in "10:30" it takes the 10 and then finds
            // no separator. The time has to be read from the start again.
            i_ = start;
            r.time = Time();
        }
        SkipBlanks();
        if (!AtEnd() || (!r.date && !r.time)) {
            return std::nullopt;
        }
        return r;
    }

  private:
    bool AtEnd() const { return i_ == text_.size(); }
    // The '\0' past the end is neither blank, digit nor separator, so the loops and tests built on
    // Peek stop there without a bounds check of their own.
    char Peek() const { return i_ < text_.size() ? text_[i_] : '\0'; }
    void SkipBlanks() {
        while (IsBlank(Peek())) {
            ++i_;
        }
    }
    // A field of minDigits to maxDigits digits; the count read goes to *count.
    std::optional<int> Field(int minDigits, int maxDigits, int* count = nullptr) {
        int value = 0, n = 0;
        while (n < maxDigits && IsDigit(Peek())) {
            value = value * 10 + (text_[i_++] - '0');
            ++n;
        }
        // A digit left over means the field is too long: "123:00" fails instead of reading as 12.
        // With at most four digits asked for, value cannot overflow.
        if (n < minDigits || IsDigit(Peek())) {
            return std::nullopt;
        }
        if (count) {
            *count = n;
        }
        return value;
    }
    bool Take(char c) {
        if (Peek() != c) {
            return false;
        }
        ++i_;
        return true;
    }

    std::optional<TimeOfDay> Time() {
        const auto h = Field(1, 2);
        if (!h || !Take(':')) {
            return std::nullopt;
        }
        const auto m = Field(1, 2);
        if (!m) {
            return std::nullopt;
        }
        // Seconds left out count as 0, so "7:5" is 07:05:00; after a second colon they are
        // required, and "7:5:" fails.
        std::optional<int> s = 0;
        if (Take(':')) {
            s = Field(1, 2);
        }
        if (!s || *h > 23 || *m > 59 || *s > 59) {
            return std::nullopt;
        }
        return TimeOfDay{*h, *m, *s};
    }

    std::optional<CivilDate> Date() {
        const auto d = Field(1, 2);
        const char separator = Peek();
        if (!d || (separator != '/' && separator != '-' && separator != '.')) {
            return std::nullopt;
        }
        ++i_;
        const auto m = Field(1, 2);
        // The second separator must equal the first, so "1/2-2000" is no date.
        if (!m || !Take(separator)) {
            return std::nullopt;
        }
        int yearDigits = 0;
        auto y = Field(2, 4, &yearDigits);
        if (!y) {
            return std::nullopt;
        }
        // The count of digits decides, not the value: "29" becomes 2029 and "30" becomes 1930, but
        // "0029" stays 29 and fails the test for years below 100.
        if (yearDigits == 2) {
            *y += *y < 30 ? 2000 : 1900;
        }
        const std::chrono::year_month_day ymd{std::chrono::year{*y},
                                              std::chrono::month{static_cast<unsigned>(*m)},
                                              std::chrono::day{static_cast<unsigned>(*d)}};
        // ok() checks the day against the month and leap year, so 29/2/2000 passes and 29/2/1900
        // does not.
        if (*y < 100 || !ymd.ok()) {
            return std::nullopt;
        }
        return CivilDate{*y, *m, *d};
    }

    std::string_view text_;
    std::size_t i_ = 0;
};

Reading ReadText(std::string_view text) {
    const auto r = Reader(text).Read();
    if (!r) {
        Raise(ErrorCode::TypeMismatch);
    }
    return *r;
}

double TimeValue(const Reading& r) {
    return r.time ? TimeSerial(r.time->hour, r.time->minute, r.time->second) : 0.0;
}

// For 29/12/1899 06:00 the day is -1 and the time 0.25, which gives -1.25; DatePart and TimePart
// split that back into the same date and time.
DateTime Value(const Reading& r) {
    if (!r.date) {
        return DateTime{TimeValue(r)};
    }
    const double day = DateSerial(r.date->year, r.date->month, r.date->day);
    // Before 30 December 1899 the fraction counts the other way.
    return DateTime{day < 0 ? day - TimeValue(r) : day + TimeValue(r)};
}

} // namespace

DateTime ToDateTime(const Variant& v) {
    if (!v.IsText()) {
        return DateTime{v.Number()};
    }
    return Value(ReadText(v.Text()));
}

DateTime DateValueOf(std::string_view text) {
    const Reading r = ReadText(text);
    if (!r.date) {
        Raise(ErrorCode::TypeMismatch);
    }
    return Value(r);
}

bool IsDateText(const Variant& v) {
    if (v.IsDateTime()) {
        return true;
    }
    return v.IsText() && Reader(v.Text()).Read().has_value();
}

DateTime TimeValueOf(std::string_view text) {
    return DateTime{TimeValue(ReadText(text))};
}

} // namespace plat

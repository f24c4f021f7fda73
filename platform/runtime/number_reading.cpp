// SPDX-License-Identifier: GPL-3.0-or-later
#include "characters.h"
#include "conversions.h"
#include "failure.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace plat {

namespace {

using detail::IsBlank;
using detail::IsDigit;

// The parts of a written number: value = digits (with the point after the first `point`
// of them) times ten to the exponent.
struct Parts {
    bool negative = false;
    std::string digits;
    long point = 0;
    long exponent = 0;
    bool hasExponent = false; // as NumberText and ValueText write the largest numbers
};

class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return i_ == text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return i_ + ahead < text_.size() ? text_[i_ + ahead] : '\0';
    }
    bool Take(char c) {
        if (Peek() != c) {
            return false;
        }
        ++i_;
        return true;
    }
    void SkipBlanks() {
        while (IsBlank(Peek())) {
            ++i_;
        }
    }
    std::string Digits() {
        std::string out;
        while (IsDigit(Peek())) {
            out += text_[i_++];
        }
        return out;
    }
    // An exponent "E+12", "e-3", "D5"... when one stands here; otherwise nothing is taken.
    bool Exponent(std::string_view letters, long& exponent) {
        if (letters.find(Peek()) == std::string_view::npos) {
            return false;
        }
        std::size_t ahead = 1;
        const bool negative = Peek(1) == '-';
        if (Peek(1) == '-' || Peek(1) == '+') {
            ahead = 2;
        }
        if (!IsDigit(Peek(ahead))) {
            return false;
        }
        i_ += ahead;
        long value = 0;
        for (char c : Digits()) {
            value = std::min(value * 10 + (c - '0'), 1'000'000L); // far beyond any double
        }
        exponent = negative ? -value : value;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t i_ = 0;
};

double ToDouble(Parts p) {
    const auto zeros = p.digits.find_first_not_of('0');
    if (zeros == std::string::npos) {
        return 0.0;
    }
    p.digits.erase(0, zeros);
    p.point -= static_cast<long>(zeros);
    // The decimal exponent of the leading digit decides beyond doubt far out of range.
    const long lead = p.point - 1 + p.exponent;
    if (lead > 400) {
        Raise(ErrorCode::Overflow);
    }
    if (lead < -400) {
        return 0.0;
    }
    const std::string text = "0." + p.digits + "e" + std::to_string(p.point + p.exponent);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        if (lead < 0) {
            return 0.0; // too small for a double
        }
        // The largest doubles round to 15 digits beyond the range; their written form, which
        // has an exponent, still reads back as the largest double. The same value spelt out
        // in 309 digits is a number above the largest double like any other.
        p.digits.erase(p.digits.find_last_not_of('0') + 1);
        if (!p.hasExponent || lead != 308 || p.digits.compare("179769313486232") > 0) {
            Raise(ErrorCode::Overflow);
        }
        value = std::numeric_limits<double>::max();
    }
    return p.negative ? -value : value;
}

} // namespace

double NumberValue(std::string_view text) {
    Cursor c(text);
    c.SkipBlanks();
    Parts p;
    p.negative = c.Take('-');
    if (!p.negative) {
        c.Take('+');
    }
    p.digits = c.Digits();
    p.point = static_cast<long>(p.digits.size());
    if (c.Take('.')) {
        p.digits += c.Digits();
    }
    if (p.digits.empty()) {
        return 0.0;
    }
    p.hasExponent = c.Exponent("EeDd", p.exponent);
    return ToDouble(p);
}

double DoubleValue(const Variant& v) {
    if (!v.IsText()) {
        return v.Number();
    }
    Cursor c(v.Text());
    c.SkipBlanks();
    Parts p;
    p.negative = c.Take('-');
    p.digits = c.Digits();
    p.point = static_cast<long>(p.digits.size());
    if (p.digits.empty()) {
        Raise(ErrorCode::TypeMismatch);
    }
    if (c.Take(',')) {
        p.digits += c.Digits();
    }
    p.hasExponent = c.Exponent("Ee", p.exponent);
    c.SkipBlanks();
    if (!c.AtEnd()) {
        Raise(ErrorCode::TypeMismatch);
    }
    return ToDouble(p);
}

} // namespace plat

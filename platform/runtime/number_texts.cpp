// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions.h"
#include "failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace plat {

namespace {

// A finite number rounded to 15 significant digits: digits d1 d2 ... without trailing
// zeros, standing for d1.d2... times ten to the exponent.
struct Rounded {
    bool negative;
    std::string digits;
    int exponent;
};

Rounded Round15(double x) {
    if (!std::isfinite(x)) {
        Raise(ErrorCode::Overflow);
    }
    // Zero is set apart because stripping its trailing zeros would leave no digits; negative zero
    // loses its sign here too.
    if (x == 0) {
        return {false, "0", 0};
    }
    char buf[32];
    // One digit before the point and 14 after make 15. The exponent is that of the rounded number:
    // 999999999999999.9 comes out as 1 with exponent 15, and so takes the exponent form.
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    const std::string text(buf, end); // d.ddddddddddddddde+XX
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    // atoi takes the signed exponent after the "e", such as "+20" or "-07".
    return {x < 0, digits, std::atoi(text.c_str() + e + 1)};
}

struct Style {
    char mark;        // decimal mark
    bool leadingZero; // "0" before the mark of a number below 1
    const char* plus; // what stands before a number that is not negative
};

std::string Format(double x, Style style) {
    const Rounded r = Round15(x);
    std::string out = r.negative ? "-" : style.plus;
    // Tested on the rounded exponent: 0.00001 has -5 and is still spelt out, 0.000001 has -6 and
    // is not.
    if (r.exponent >= 15 || r.exponent < -5) {
        out += r.digits[0];
        if (r.digits.size() > 1) {
            out += style.mark;
            out += r.digits.substr(1);
        }
        const std::string e = std::to_string(std::abs(r.exponent));
        out += r.exponent < 0 ? "E-" : "E+";
        out.append(e.size() < 2 ? 1 : 0, '0'); // at least two digits
        out += e;
        return out;
    }
    std::string whole, fraction;
    if (r.exponent >= 0) {
        // The whole part has exponent + 1 digits, padded where the stripped zeros stood: 1500 is
        // "15" with exponent 3, so n is 4 and whole becomes "1500". 123.45 has exponent 2 and
        // splits into "123" and "45".
        const auto n = static_cast<std::size_t>(r.exponent) + 1;
        whole = r.digits.substr(0, n);
        whole.resize(n, '0');
        fraction = r.digits.size() > n ? r.digits.substr(n) : "";
    } else {
        whole = style.leadingZero ? "0" : "";
        // 0.00125 is "125" with exponent -3, so two zeros go in front and the fraction is "00125".
        fraction = std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    }
    out += whole;
    if (!fraction.empty()) {
        out += style.mark;
        out += fraction;
    }
    return out;
}

} // namespace

std::string NumberText(double x) {
    return Format(x, Style{'.', false, " "});
}

std::string ValueText(double x) {
    return Format(x, Style{',', true, ""});
}

std::string ValueText(const Variant& v) {
    if (v.IsEmpty()) {
        return "";
    }
    if (v.IsText()) {
        return v.Text();
    }
    if (v.IsDateTime()) {
        return DateTimeText(v.Get<DateTime>());
    }
    if (v.Holds<double>()) {
        return ValueText(v.Get<double>());
    }
    return std::to_string(static_cast<long>(v.Number()));
}

std::string FormatNumberText(std::int32_t value, std::string_view pattern) {
    // Without a comma find gives npos, and min makes the whole pattern the part before the mark.
    const auto mark = std::min(pattern.find(','), pattern.size());
    const std::string_view whole = pattern.substr(0, mark);
    const auto places = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0'));
    // Zero starts with no digits, so the places alone decide how many zeros are written; a pattern
    // with none before the mark writes none.
    std::string digits = value == 0 ? "" : std::to_string(std::abs(static_cast<long>(value)));
    if (digits.size() < places) {
        digits.insert(0, places - digits.size(), '0');
    }
    // Digits beyond the places given go before the first of them, or before the mark when
    // the pattern gives none.
    const std::size_t extra = digits.size() - places;
    // For -1234 with "0,0" there is one place and extra is 3: "123" goes before the "0", the "4"
    // takes its place, and ",0" follows as it stands, giving "-1234,0".
    const std::size_t firstPlace = places > 0 ? whole.find('0') : whole.size();
    std::string out = value < 0 ? "-" : "";
    std::size_t next = 0;
    // The loop runs one step past the last character, so that with no place in the pattern the
    // digits are still written before the mark.
    for (std::size_t i = 0; i <= whole.size(); ++i) {
        if (i == firstPlace) {
            out += digits.substr(0, extra);
            next = extra;
        }
        if (i == whole.size()) {
            break;
        }
        out += whole[i] == '0' ? digits[next++] : whole[i];
    }
    out += pattern.substr(mark);
    return out;
}

} // namespace plat

// SPDX-License-Identifier: GPL-3.0-or-later
// Any double through the writers: the text reads back to the value rounded to 15
// significant digits and writes again as the same text; a value without a text fails
// with Overflow. The first byte picks the writer, the next eight are the double.
#include "fuzz_check.h"
#include "platform/runtime/conversions.h"

#include <cmath>

using plat::ErrorCode;

namespace {

// 15 significant digits are within half a unit of the 15th digit, and the text read back
// is the nearest double to them, one more rounding of up to half a unit in the last place.
bool Within15Digits(double read, double x) {
    return std::fabs(read - x) <= std::fabs(x) * (5e-15 + 1.2e-16);
}

template <class Write, class Read>
void NumberRoundTrip(double x, Write write, Read read, const char* name) {
    std::string text;
    const bool written = fuzz::Outcome([&] { text = write(x); }, {ErrorCode::Overflow}, name);
    fuzz::Check(written == std::isfinite(x),
                std::string(name) + " writes exactly the finite numbers");
    if (!written) {
        return;
    }
    double back = 0;
    fuzz::Check(fuzz::Outcome([&] { back = read(text); }, {}, "reading back"),
                std::string(name) + " wrote \"" + text + "\", which does not read back");
    fuzz::Check(Within15Digits(back, x),
                std::string(name) + " wrote \"" + text + "\", which reads as another number");
    fuzz::Check(write(back) == text,
                std::string(name) + " of \"" + text + "\" read back is another text");
}

// Where a date-time stands on the time line: before 30 December 1899 the fraction counts
// forward from the day, away from zero.
double Moment(double v) {
    const double day = std::trunc(v);
    return day + std::fabs(v - day);
}

void DateRoundTrip(double x) {
    std::string text;
    if (!fuzz::Outcome([&] { text = plat::DateTimeText(plat::DateTime{x}); }, {ErrorCode::Overflow},
                       "DateTimeText")) {
        return;
    }
    plat::DateTime back;
    fuzz::Check(
        fuzz::Outcome([&] { back = plat::ToDateTime(plat::Variant(text)); }, {}, "ToDateTime"),
        "DateTimeText wrote \"" + text + "\", which does not read back");
    const std::string again = plat::DateTimeText(back);
    fuzz::Check(plat::ToDateTime(plat::Variant(again)) == back,
                "\"" + again + "\" reads back as another date-time");
    // 30 December 1899 is day 0, where a date-time is a time alone and written as one.
    fuzz::Check(again == text || std::trunc(back.value) == 0,
                "\"" + text + "\" read back writes as another text");
    // A time alone is written without its sign; a day is kept to the nearest second.
    if (std::trunc(x) != 0) {
        fuzz::Check(std::fabs(Moment(back.value) - Moment(x)) <= 0.5001 / 86400,
                    "\"" + text + "\" reads back more than half a second away");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const auto writer = bytes.Take<std::uint8_t>();
    const auto x = bytes.Take<double>();
    switch (writer % 3) {
    case 0:
        NumberRoundTrip(
            x, [](double v) { return plat::NumberText(v); },
            [](const std::string& t) { return plat::NumberValue(t); }, "NumberText");
        break;
    case 1:
        NumberRoundTrip(
            x, [](double v) { return plat::ValueText(v); },
            [](const std::string& t) { return plat::DoubleValue(plat::Variant(t)); }, "ValueText");
        break;
    default:
        DateRoundTrip(x);
        break;
    }
    return 0;
}

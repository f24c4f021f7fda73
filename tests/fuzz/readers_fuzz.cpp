// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the run-time readers: only their own failures escape, the two number
// readers agree, and every date or time read writes back to a text that reads the same.
#include "fuzz_check.h"
#include "platform/runtime/conversions.h"

#include <algorithm>
#include <cmath>

using plat::ErrorCode;

namespace {

void NumberReaders(const std::string& text) {
    double number = 0;
    if (fuzz::Outcome([&] { number = plat::NumberValue(text); }, {ErrorCode::Overflow},
                      "NumberValue")) {
        fuzz::Check(std::isfinite(number), "NumberValue gave a number that is not finite");
    }

    double value = 0;
    if (fuzz::Outcome([&] { value = plat::DoubleValue(plat::Variant(text)); },
                      {ErrorCode::TypeMismatch, ErrorCode::Overflow}, "DoubleValue")) {
        fuzz::Check(std::isfinite(value), "DoubleValue gave a number that is not finite");
        // A regional number is a print number with "," for ".": both readers take it
        // the same way.
        std::string printForm = text;
        std::replace(printForm.begin(), printForm.end(), ',', '.');
        fuzz::Check(plat::NumberValue(printForm) == value,
                    "NumberValue and DoubleValue read one number differently");
    }
}

void DateReaders(const std::string& text) {
    plat::DateTime v;
    const bool read = fuzz::Outcome([&] { v = plat::ToDateTime(plat::Variant(text)); },
                                    {ErrorCode::TypeMismatch}, "ToDateTime");
    fuzz::Check(plat::IsDateText(plat::Variant(text)) == read,
                "IsDateText disagrees with ToDateTime");
    plat::DateTime time;
    const bool timeRead = fuzz::Outcome([&] { time = plat::TimeValueOf(text); },
                                        {ErrorCode::TypeMismatch}, "TimeValueOf");
    fuzz::Check(timeRead == read, "TimeValueOf and ToDateTime accept different texts");
    if (!read) {
        return;
    }
    fuzz::Check(time.value >= 0 && time.value < 1, "TimeValueOf gave more than a time of day");

    std::string written;
    fuzz::Check(fuzz::Outcome([&] { written = plat::DateTimeText(v); }, {}, "DateTimeText"),
                "a date read from a text has no text");
    const plat::DateTime again = plat::ToDateTime(plat::Variant(written));
    fuzz::Check(again == v, "\"" + written + "\" reads back as another date-time");
    fuzz::Check(plat::TimeValueOf(written) == time,
                "\"" + written + "\" reads back as another time of day");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    NumberReaders(text);
    DateReaders(text);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Any key stream on the calculator: only its own failures escape, the readout always
// holds a number text or the lone "-" of a begun negative entry, and C always brings
// back the state of start-up.
#include "fuzz_check.h"
#include "pandeo/engine/calcolatrice_piattaforma.h"
#include "platform/runtime/conversions.h"
#include "tests/pandeo/keys.h"

#include <array>
#include <string>

using plat::ErrorCode;

namespace {

// Bytes that look like a key are that key ("E" is CE, "x" and "*" multiply), so seeds
// read as key sequences; any other byte picks a key by its value.
std::string Key(std::uint8_t byte) {
    static const std::array<const char*, 19> keys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                  ".", "%", "/", "+", "X", "-", "=", "C", "CE"};
    if (byte >= '0' && byte <= '9') {
        return std::string(1, static_cast<char>(byte));
    }
    switch (byte) {
    case '.':
    case ',':
        return ".";
    case '%':
    case '/':
    case '+':
    case '-':
    case '=':
    case 'C':
    case 'X':
        return std::string(1, static_cast<char>(byte));
    case 'x':
    case '*':
        return "X";
    case 'E':
        return "CE";
    default:
        return keys[byte % keys.size()];
    }
}

bool IsInteger16(const plat::Variant& v, std::int16_t n) {
    return v.Holds<std::int16_t>() && v.Get<std::int16_t>() == n;
}

void CheckStartState(const pandeo::Calcolatrice& calc) {
    fuzz::Check(calc.Display == "0," && calc.NumeroOperandi == 0 && calc.VirgolaDigitata == 0 &&
                    calc.UltimoTasto.IsText() && calc.UltimoTasto.Text() == "NESSUNO" &&
                    calc.OperatoreSospeso.IsText() && calc.OperatoreSospeso.Text() == " " &&
                    IsInteger16(calc.PrimoOperando, 0) && IsInteger16(calc.SecondoOperando, 0),
                "C did not bring back the start state");
}

void CheckReadout(const pandeo::Calcolatrice& calc) {
    if (calc.Display == "-") {
        return;
    }
    // An entry may grow beyond a double's range; it is still a number text.
    fuzz::Outcome([&] { (void)plat::DoubleValue(plat::Variant(calc.Display)); },
                  {ErrorCode::Overflow}, ("the readout \"" + calc.Display + "\"").c_str());
    fuzz::Check(calc.NumeroOperandi >= 0, "a negative count of operands");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pandeo::Calcolatrice calc = pandeo::CalcolatriceDellaPiattaforma();
    for (std::size_t i = 0; i < size; ++i) {
        const std::string key = Key(data[i]);
        fuzz::Outcome([&] { (void)keys::Press(calc, key); },
                      {ErrorCode::Overflow, ErrorCode::TypeMismatch}, key.c_str());
        if (key == "C") { // pressed as the window does, with the reset of Load after it
            CheckStartState(calc);
        }
        CheckReadout(calc);
    }
    return 0;
}

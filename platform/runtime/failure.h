// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// The run-time failures a handler can trap. Each carries its Italian description, since
// the programs show ErrorDescription() to an Italian-speaking user.
enum class ErrorCode {
    TypeMismatch,     // "Tipo non corrispondente"
    Overflow,         // "Overflow"
    FileNotFound,     // "Impossibile trovare il file"
    PermissionDenied, // "Permesso negato"
    IndexOutOfRange,  // "Indice non incluso nell'intervallo"
    DivisionByZero,   // "Divisione per zero"
    Unexpected,       // anything else; its description says what happened
};

class Failure : public std::runtime_error {
  public:
    Failure(ErrorCode code, std::string description);
    ErrorCode Code() const { return code_; }

  private:
    ErrorCode code_;
};

// The standard description of a code.
std::string StandardDescription(ErrorCode code);

[[noreturn]] void Raise(ErrorCode code);
[[noreturn]] void Raise(ErrorCode code, std::string description);

std::string ErrorDescription(const Failure& failure);

} // namespace plat

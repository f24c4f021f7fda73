// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"

#include <utility>

namespace plat {

// Carries a run-time failure as an exception with a code for handlers and a text for the user.
// Raise throws it, with the standard Italian description unless the caller gives one, and
// ErrorDescription reads that text back from what().
Failure::Failure(ErrorCode code, std::string description)
    : std::runtime_error(std::move(description)), code_(code) {}

std::string StandardDescription(ErrorCode code) {
    switch (code) {
    case ErrorCode::TypeMismatch:
        return "Tipo non corrispondente";
    case ErrorCode::Overflow:
        return "Overflow";
    case ErrorCode::FileNotFound:
        return "Impossibile trovare il file";
    case ErrorCode::PermissionDenied:
        return "Permesso negato";
    case ErrorCode::IndexOutOfRange:
        return "Indice non incluso nell'intervallo";
    case ErrorCode::DivisionByZero:
        return "Divisione per zero";
    // Leaves the switch for the general text below, which also serves a value that matches no
    // case.
    case ErrorCode::Unexpected:
        break;
    }
    return "Errore imprevisto";
}

void Raise(ErrorCode code) {
    throw Failure(code, StandardDescription(code));
}

void Raise(ErrorCode code, std::string description) {
    throw Failure(code, std::move(description));
}

std::string ErrorDescription(const Failure& failure) {
    return failure.what();
}

} // namespace plat

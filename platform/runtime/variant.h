// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datetime.h"

#include <cstdint>
#include <string>
#include <variant>

namespace plat {

// A value of variable kind: empty, 16- or 32-bit integer, double, date-time or text.
class Variant {
  public:
    Variant() = default; // empty
    Variant(std::int16_t v) : v_(v) {}
    Variant(std::int32_t v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(DateTime v) : v_(v) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(const char* v) : v_(std::string(v)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsText() const { return std::holds_alternative<std::string>(v_); }
    bool IsDateTime() const { return std::holds_alternative<DateTime>(v_); }

    // Precondition: the kind asked for.
    const std::string& Text() const { return std::get<std::string>(v_); }
    // The value of a numeric variant as a double (empty reads as 0); a text fails with
    // TypeMismatch.
    double Number() const;

    template <class T> bool Holds() const { return std::holds_alternative<T>(v_); }
    template <class T> const T& Get() const { return std::get<T>(v_); }

  private:
    std::variant<std::monostate, std::int16_t, std::int32_t, double, DateTime, std::string> v_;
};

// Ordering of two variants: numbers (integers, doubles, date-times, empty as 0) compare
// as numbers, texts as texts, and any number orders below any text.
// Returns <0, 0 or >0.
int Compare(const Variant& a, const Variant& b);

inline bool operator<(const Variant& a, const Variant& b) {
    return Compare(a, b) < 0;
}
inline bool operator>=(const Variant& a, const Variant& b) {
    return Compare(a, b) >= 0;
}

} // namespace plat

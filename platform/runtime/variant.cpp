// SPDX-License-Identifier: GPL-3.0-or-later
#include "variant.h"

#include "failure.h"

namespace plat {

namespace {

// Reads a variant as a number and orders two variants. Overloaded joins one lambda per kind into a
// single visitor for Number. Compare settles mixed and text pairs first, so it calls Number only
// where no text can raise TypeMismatch.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

double Variant::Number() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](std::int16_t v) { return static_cast<double>(v); },
                          [](std::int32_t v) { return static_cast<double>(v); },
                          [](double v) { return v; },
                          [](DateTime v) { return v.value; },
                          [](const std::string&) -> double { Raise(ErrorCode::TypeMismatch); },
                      },
                      v_);
}

int Compare(const Variant& a, const Variant& b) {
    if (a.IsText() != b.IsText()) {
        return a.IsText() ? 1 : -1;
    }
    if (a.IsText()) {
        // Compares character codes, so "B" orders before "a".
        const int c = a.Text().compare(b.Text());
        return (c > 0) - (c < 0);
    }
    const double x = a.Number();
    const double y = b.Number();
    // 3 against 5 gives 0 - 1 = -1. A NaN makes both tests false and so compares equal to any
    // number.
    return (x > y) - (x < y);
}

} // namespace plat

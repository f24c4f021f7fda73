// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions.h"
#include "failure.h"

#include <cmath>
#include <limits>

namespace plat {

namespace {

// Rounding in the default mode of the floating-point unit: to the nearest, halves to the
// even neighbour.
template <class Int> Int RoundTo(double x) {
    // The range test comes after rounding: for 16 bits 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and raises.
    const double r = std::nearbyint(x);
    // Negating the in-range test also catches NaN, which fails both comparisons; converting such a
    // value to an integer would be undefined.
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max())) {
        Raise(ErrorCode::Overflow);
    }
    return static_cast<Int>(r);
}

std::int16_t Checked16(std::int32_t v) {
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max()) {
        Raise(ErrorCode::Overflow);
    }
    return static_cast<std::int16_t>(v);
}

} // namespace

std::int16_t RoundToInt16(double x) {
    return RoundTo<std::int16_t>(x);
}
std::int32_t RoundToInt32(double x) {
    return RoundTo<std::int32_t>(x);
}

// Rounds towards minus infinity, so -2.5 gives -3.
double Int(double x) {
    return std::floor(x);
}

// The sum is formed in 32 bits, so 30000 + 10000 reaches Checked16 as 40000 and raises.
std::int16_t Add16(std::int16_t a, std::int16_t b) {
    return Checked16(std::int32_t{a} + b);
}
std::int16_t Sub16(std::int16_t a, std::int16_t b) {
    return Checked16(std::int32_t{a} - b);
}
std::int16_t Mul16(std::int16_t a, std::int16_t b) {
    return Checked16(std::int32_t{a} * b);
}

} // namespace plat

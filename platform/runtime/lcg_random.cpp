// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcg_random.h"

#include <bit>

namespace plat {

namespace {

// The finaliser of SplitMix64: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

} // namespace

LcgRandom::LcgRandom(std::uint64_t seed) : state_(Mix(seed)) {}

void LcgRandom::Seed(double v) {
    state_ = Mix(state_ ^ Mix(std::bit_cast<std::uint64_t>(v)));
}

float LcgRandom::Next() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    // The high bits of a power-of-two LCG are its best ones.
    return static_cast<float>(state_ >> 40) / 16777216.0f;
}

} // namespace plat

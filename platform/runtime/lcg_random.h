// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services.h"

#include <cstdint>

namespace plat {

// A linear congruential generator: the same construction seed gives the same numbers.
// Seed() stirs its value into the current state instead of restarting from it, so
// seeding twice with one value does not replay a sequence.
class LcgRandom : public RandomSource {
  public:
    explicit LcgRandom(std::uint64_t seed = 0x9E3779B97F4A7C15u);
    void Seed(double v) override;
    float Next() override; // 24 random bits: every value is a multiple of 2^-24 below 1
  private:
    std::uint64_t state_;
};

} // namespace plat

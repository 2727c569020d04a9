// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/random.h"

#include <chrono>

namespace vesk {

// Turns one 64-bit state into repeatable draws: each unscripted draw steps the state and mixes a
// copy of it, so equal seeds give equal results.
void Random::Seed(uint64_t seed) { state_ = seed; }

void Random::SeedFromTimeOfDay() {
  Seed(static_cast<uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

uint64_t Random::StreamSeed(uint64_t salt) const {
  // Odd multipliers and xor-shifts lose nothing, so from one state different salts give different
  // seeds.
  uint64_t z = state_ ^ (salt * 0xD1B54A32D192ED03ull);
  z = (z ^ (z >> 33)) * 0xFF51AFD7ED558CCDull;
  return z ^ (z >> 33);
}

uint32_t Random::operator()(uint32_t n) {
  uint32_t result = 0;
  if (Script) {
    result = Script(n);
  } else {
    // splitmix64: small, fast and well mixed even for adjacent seeds.
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Scales the top 32 bits to the range: with n = 10, a top half of 0x80000000 gives 5.
    result = static_cast<uint32_t>(((z >> 32) * n) >> 32);
  }
  return result;
}

}  // namespace vesk

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one random source. A fixed generator of our own, so a seed gives
// the same deal with any compiler and standard library. The rules draw from it
// through Play::Draw, which tells the listeners every result.
#include <cstdint>
#include <functional>

namespace vesk {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  void SeedFromTimeOfDay();

  // A seed for a stream of its own, taken from where this source stands
  // without moving it: what draws from that stream leaves this one's results
  // as they were.
  uint64_t StreamSeed(uint64_t salt) const;

  // 0 to n - 1 (0 when n is 0).
  uint32_t operator()(uint32_t n);

  // Tests may script the results; while Script is set it answers instead.
  std::function<uint32_t(uint32_t n)> Script;

 private:
  uint64_t state_ = 0;
};

}  // namespace vesk

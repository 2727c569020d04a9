#pragma once
// The game's one random source. A fixed generator of our own, so a seed gives
// the same deal with any compiler and standard library.
#include <cstdint>
#include <functional>

namespace vesk {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  void SeedFromTimeOfDay();

  // 0 to n - 1 (0 when n is 0).
  uint32_t operator()(uint32_t n);

  // Told of every result, for the trace; it must not draw from the source.
  std::function<void(uint32_t n, uint32_t result)> Observer;

  // Tests may script the results; while Script is set it answers instead.
  std::function<uint32_t(uint32_t n)> Script;

 private:
  uint64_t state_ = 0;
};

}  // namespace vesk

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slots, pack positions and card positions are counted from 1 in the rules,
// so the arrays are too: Pack[PackPos + 1] reads as the rule is written.
#include <array>
#include <cstddef>
#include <stdexcept>

namespace vesk {

template <typename T, std::size_t N>
class Slots {
 public:
  T& operator[](std::size_t i) { return items_.at(Index(i)); }
  const T& operator[](std::size_t i) const { return items_.at(Index(i)); }
  static constexpr std::size_t size() { return N; }
  bool operator==(const Slots&) const = default;

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t Index(std::size_t i) {
    if (i < 1 || i > N) throw std::out_of_range("slot number out of range");
    return i - 1;
  }
  std::array<T, N> items_{};
};

}  // namespace vesk

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heap bytes an object holds, told by the allocator: what make() returns
// is kept alive while the count is taken. A copy of a container holds
// exactly its elements, whatever the original's spare capacity.
#include <malloc.h>

#include <cstddef>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vesk::test {

inline std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

template <typename Make>
std::size_t HeldBytes(Make&& make) {
  const std::size_t before = AllocatedBytes();
  const auto held = std::forward<Make>(make)();
  const std::size_t after = AllocatedBytes();
  return after > before ? after - before : 0;
}

}  // namespace vesk::test

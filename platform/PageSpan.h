#pragma once
// The whole pages of `pageSize` bytes that lie inside a span of memory, as [begin, end).
#include <cstdint>
#include <span>

namespace plat {

struct PageRange {
  std::uintptr_t begin = 0, end = 0;
  bool empty() const { return end <= begin; }
};

inline PageRange wholePagesIn(std::span<const std::uint8_t> bytes, std::uintptr_t pageSize) {
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  return {(start + pageSize - 1) / pageSize * pageSize, (start + bytes.size()) / pageSize * pageSize};
}

}  // namespace plat

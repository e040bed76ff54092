#pragma once
// Measures the most memory held at once while a piece of code runs, by counting every
// allocation of this test program (AllocationProbe.cpp replaces the global operator new and
// delete, or, under a sanitizer, hooks the sanitizer's allocator).
#include <cstddef>
#include <functional>

namespace snd::test {

// Peak bytes allocated above the level at the call, while `work` runs; exceptions from it are swallowed.
std::size_t peakAllocatedDuring(const std::function<void()>& work);

}  // namespace snd::test

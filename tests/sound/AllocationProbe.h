#pragma once
// Measures the most memory held at once while a piece of code runs, by counting every
// operator new of this test program (AllocationProbe.cpp replaces the global operators).
#include <cstddef>
#include <functional>

namespace snd::test {

// Peak bytes allocated above the level at the call, while `work` runs; exceptions from it are swallowed.
std::size_t peakAllocatedDuring(const std::function<void()>& work);

}  // namespace snd::test

#include "AllocationProbe.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

// A sanitizer brings its own allocator and its own operator new, which a program cannot replace
// under every compiler (clang links TSan's operator new statically). Its allocator reports every
// block through hooks instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZANDREVO_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZANDREVO_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace {

// Replacing operator new or hooking the allocator is program-wide by nature, so the counters are too.
// Signed: blocks allocated before the hooks were installed are freed uncounted.
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void counted(std::size_t size) {
  const std::int64_t live = liveBytes += static_cast<std::int64_t>(size);
  std::int64_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
}

void uncounted(std::size_t size) { liveBytes -= static_cast<std::int64_t>(size); }

}  // namespace

#ifdef ZANDREVO_SANITIZER_ALLOCATOR

// The sanitizer runtimes' interface (clang ships it as <sanitizer/allocator_interface.h>, gcc does not).
extern "C" {
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
}

namespace {

void onMalloc(const volatile void*, std::size_t size) { counted(size); }
// Called just before the block is freed, while its size is still known.
void onFree(const volatile void* pointer) {
  if (pointer != nullptr) uncounted(__sanitizer_get_allocated_size(pointer));
}

void startCounting() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
  if (!installed) {
    std::fputs("AllocationProbe: the sanitizer allocator took no hooks\n", stderr);
    std::abort();
  }
}

}  // namespace

#else

namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  counted(size);
  return block + kHeader;
}

void release(void* pointer) {
  if (pointer == nullptr) return;
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  uncounted(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

void startCounting() {}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* pointer) noexcept { release(pointer); }
void operator delete[](void* pointer) noexcept { release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { release(pointer); }

#endif

namespace snd::test {

std::size_t peakAllocatedDuring(const std::function<void()>& work) {
  startCounting();
  const std::int64_t base = liveBytes.load();
  peakBytes = base;
  try {
    work();
  } catch (...) {
  }
  return static_cast<std::size_t>(peakBytes.load() - base);
}

}  // namespace snd::test

/*
 * Rounds the span inward to page borders and advises the kernel to drop what lies between.
 */
#include "platform/posix/FilePages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace plat {

bool releaseFilePages(std::span<const std::uint8_t> bytes) {
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return false;
  const auto size = static_cast<std::uintptr_t>(page);
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  // With 4096-byte pages, 10000 bytes at 5000 give 8192 to 12288; pages shared with neighbouring
  // data stay.
  const std::uintptr_t begin = (start + size - 1) / size * size, end = (start + bytes.size()) / size * size;
  if (end <= begin) return true;
  return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0;
}

}  // namespace plat

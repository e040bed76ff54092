// madvise gives the pages back; a file-backed page is read again from the program file.
#include "platform/ProgramPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/PageSpan.h"

namespace plat {

bool releaseProgramPages(std::span<const std::uint8_t> bytes) {
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return false;
  const PageRange pages = wholePagesIn(bytes, static_cast<std::uintptr_t>(page));
  if (pages.empty()) return true;
  return madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED) == 0;
}

}  // namespace plat

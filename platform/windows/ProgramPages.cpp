// VirtualUnlock on pages that were never locked takes them out of the process's working set
// (and says ERROR_NOT_LOCKED); the program file's pages are read from it again when touched.
#include "platform/ProgramPages.h"

#include <windows.h>

#include "platform/PageSpan.h"

namespace plat {

bool releaseProgramPages(std::span<const std::uint8_t> bytes) {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  if (system.dwPageSize == 0) return false;
  const PageRange pages = wholePagesIn(bytes, system.dwPageSize);
  if (pages.empty()) return true;
  return VirtualUnlock(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin) ||
         GetLastError() == ERROR_NOT_LOCKED;
}

}  // namespace plat

#pragma once
// Giving the pages of the program's own read-only data back to the system, on POSIX systems.
#include <cstdint>
#include <span>

namespace plat {

// The picture files lie in the program's read-only data, 40 MB of it; every page read stays
// counted in the process's memory. The whole pages `bytes` covers are given back: they are read
// again from the program file should they be needed once more. False where the system refused,
// which costs memory only.
bool releaseFilePages(std::span<const std::uint8_t> bytes);

}  // namespace plat

#pragma once
// Gives the system back the memory pages that lie wholly inside `bytes`, a part of the program's
// own read-only data: they are read again from the program file should they be touched again.
// False where the system refused, which costs memory only. Each system has its own way (posix/,
// windows/).
#include <cstdint>
#include <span>

namespace plat {

bool releaseProgramPages(std::span<const std::uint8_t> bytes);

}  // namespace plat

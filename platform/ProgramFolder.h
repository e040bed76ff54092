#pragma once
// The folder the running program file lies in.
#include <filesystem>

namespace plat {

// Empty when the system cannot tell (SDL_GetBasePath failed); that is said once on standard error.
std::filesystem::path programFolder();

}  // namespace plat

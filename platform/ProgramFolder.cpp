#include "platform/ProgramFolder.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

namespace plat {

std::filesystem::path programFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  if (!base) {
    std::fprintf(stderr, "zandrevo: cannot tell the program's folder (%s)\n", SDL_GetError());
    return {};
  }
  // SDL gives UTF-8 on every system; a path made from char8_t text reads it so on Windows too.
  const std::string text(base.get());
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace plat

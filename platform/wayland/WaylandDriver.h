#pragma once
// Whether SDL shows the game through its Wayland driver.
#include <SDL.h>

#include <cstring>

namespace plat {

inline bool onWayland() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "wayland") == 0;
}

}  // namespace plat

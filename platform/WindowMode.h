#pragma once
// Full screen or a window, as the player wants it: the command line picks how the game starts,
// and F11 or Alt+Enter switches while it runs. The choice is not kept between runs.
#include <SDL.h>

#include <optional>

#include "toolkit/Geometry.h"

namespace plat {

struct WindowMode {
  bool fullScreen = true;
  std::optional<tk::Point> windowSize;  // as given on the command line, in device pixels
};

// Where the game's window goes on `display` in window mode: the size given, else 1024 x 768
// design pixels scaled to fit 90 % of the display; centred on it, and no larger.
tk::Rect windowArea(const tk::Rect& display, std::optional<tk::Point> size);

// The smallest window the player can make by dragging its edges.
inline constexpr tk::Point smallestWindowArea{320, 240};

// F11, or Enter with Alt held.
bool switchesWindowMode(const SDL_Keysym& key);

}  // namespace plat

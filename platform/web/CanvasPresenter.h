#pragma once
// Puts rectangles of the game's screen onto the page's canvas: each rectangle's pixels are copied
// into the canvas's 2D context, the rest of the canvas keeps what it shows.
#include <SDL.h>

#include <vector>

#include "toolkit/Geometry.h"

namespace plat {

class CanvasPresenter {
 public:
  // `screen` is 32-bit ARGB and as large as the canvas.
  void put(SDL_Surface* screen, const std::vector<tk::Rect>& rects);
};

}  // namespace plat

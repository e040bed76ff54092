#pragma once
// Puts rectangles of the game's screen onto the page's canvas: each rectangle's pixels are copied
// into the canvas's 2D context, the rest of the canvas keeps what it shows.
#include <vector>

#include "render/Bitmap.h"
#include "toolkit/Geometry.h"

namespace plat {

class CanvasPresenter {
 public:
  // `screen` is as large as the canvas.
  void put(const render::BitmapView& screen, const std::vector<tk::Rect>& rects);
};

}  // namespace plat

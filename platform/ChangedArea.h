#pragma once
// What drawing an area of a window surface really changed. The area's pixels are kept before it
// is drawn again; afterwards the smallest rectangle that holds every pixel that differs is all
// that needs sending to the screen, and an empty one means nothing does: a frame that repeats
// what is shown, or that lies beneath other controls, then costs the X server nothing.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "toolkit/Geometry.h"

namespace plat {

class ChangedArea {
 public:
  // Keeps the pixels of `area`, which lies inside the surface.
  void remember(const SDL_Surface& surface, const tk::Rect& area);
  // The part of the remembered area whose pixels differ now. A surface that is not 32 bits per
  // pixel is not compared: the whole area counts as changed.
  tk::Rect changed(const SDL_Surface& surface) const;

 private:
  const std::uint32_t* row(const SDL_Surface& surface, int y) const;
  const std::uint32_t* keptRow(int y) const { return kept_.data() + static_cast<std::size_t>(y) * area_.w; }
  bool rowDiffers(const SDL_Surface& surface, int y) const;
  bool columnDiffers(const SDL_Surface& surface, int x, int top, int bottom) const;

  tk::Rect area_;
  bool compared_ = false;
  std::vector<std::uint32_t> kept_;
};

}  // namespace plat

#pragma once
// Draws what a window marked as changed onto its surface and names the device rectangles whose
// pixels now differ from what the screen shows: those, and only those, need sending.
#include <SDL.h>

#include <vector>

#include "platform/SdlHandles.h"
#include "platform/SurfaceRenderer.h"
#include "toolkit/Form.h"

namespace plat {

class ChangedDrawing {
 public:
  // Takes the window's changed areas. With `sendAll` (the screen lacks the window's pixels) every
  // area drawn counts as changed.
  std::vector<SDL_Rect> draw(SurfaceRenderer& renderer, tk::Form& form, SDL_Surface* surface, bool sendAll);

 private:
  SDL_Surface* scratchFor(const SDL_Surface& window, int width, int height);

  SurfacePtr scratch_;  // where a changed area is drawn before it is compared
};

}  // namespace plat

#pragma once
// Draws what a window marked as changed onto its surface and names the device rectangles whose
// pixels now differ from what the screen shows: those, and only those, need sending.
#include <SDL.h>

#include <vector>

#include "platform/ChangedArea.h"
#include "platform/SurfaceRenderer.h"
#include "toolkit/Form.h"

namespace plat {

// Takes the window's changed areas. With `sendAll` (the screen lacks the window's pixels) every
// area drawn counts as changed.
std::vector<SDL_Rect> drawChanges(SurfaceRenderer& renderer, tk::Form& form, SDL_Surface* surface, bool sendAll,
                                  ChangedArea& scratch);

}  // namespace plat

#pragma once
// What drawing an area of a window again really changed. The area is drawn on a scratch surface
// first; the smallest rectangle holding every pixel that differs from the window's surface is
// copied there, and it is all that needs sending to the screen: empty, nothing does. A frame
// that repeats what is shown, or lies beneath other controls, then costs the X server nothing,
// and the window's surface, far larger than any cache, is read once and written only where the
// picture changed.
#include <SDL.h>

#include "toolkit/Geometry.h"

namespace plat {

// Copies the part of `drawn` (holding `area` of the window at its top-left corner) that differs
// from `window` there; returns that part in window coordinates. Both are 32 bits per pixel.
tk::Rect copyChanged(const SDL_Surface& drawn, SDL_Surface& window, const tk::Rect& area);

}  // namespace plat

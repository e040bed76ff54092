#pragma once
// The no-entry mouse cursor, a slashed red circle, drawn by the game so it looks the same under
// every cursor theme.
#include <SDL.h>

namespace plat {

SDL_Cursor* createNoEntryCursor();

}  // namespace plat

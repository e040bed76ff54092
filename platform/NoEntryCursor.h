#pragma once
// The no-entry mouse cursor, a slashed red circle, drawn by the game so it looks the same under
// every cursor theme.
#include <SDL.h>

namespace plat {

// Drawn at `scale` times its size, so it keeps its size beside the windows' content.
SDL_Cursor* createNoEntryCursor(double scale = 1);

}  // namespace plat

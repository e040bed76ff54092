#pragma once
// The pointing-hand mouse cursor, drawn by the game at a scale of its 24-pixel size, for screens
// where the system's hand would look small beside the scaled windows.
#include <SDL.h>

namespace plat {

// Null when SDL cannot make a colour cursor.
SDL_Cursor* createHandCursor(double scale);

}  // namespace plat

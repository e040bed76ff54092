#pragma once
// Translating SDL's keyboard input into the toolkit's key codes and single-byte text.
#include <SDL.h>

#include <string>

namespace plat {

// The desktop virtual-key code of a key, or 0 for keys the game has no use for.
int virtualKey(SDL_Keycode key);

// UTF-8 typed text as single-byte (Latin-1) characters; characters beyond it are dropped.
std::string latin1FromUtf8(const char* utf8);

}  // namespace plat

#pragma once
// Translating SDL's keyboard input into the toolkit's key codes, and the clipboard into a
// field's single-byte text.
#include <SDL.h>

#include <string>

#include "toolkit/Keys.h"

namespace plat {

// The desktop virtual-key code of a key, or 0 for keys the game has no use for.
int virtualKey(SDL_Keycode key);

// The modifier keys of a key event.
tk::keys::Modifiers heldModifiers(Uint16 mod);

// Ctrl+V, or Shift+Insert.
bool isPasteKey(const SDL_Keysym& key);

// What a paste puts into a one-line field: the clipboard's first line as Windows-1252, empty
// when the clipboard holds no text.
std::string pastedText();

}  // namespace plat

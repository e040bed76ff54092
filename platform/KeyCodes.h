#pragma once
// Translating SDL's keyboard input into the toolkit's key codes and single-byte text. The
// single-byte texts are Windows-1252, the character set the high-score file is written in;
// SDL speaks UTF-8, so text is converted on the way in and again before it is drawn.
#include <SDL.h>

#include <string>
#include <string_view>

namespace plat {

// The desktop virtual-key code of a key, or 0 for keys the game has no use for.
int virtualKey(SDL_Keycode key);

// Ctrl+V, or Shift+Insert.
bool isPasteKey(const SDL_Keysym& key);

// UTF-8 text as Windows-1252: a character it cannot hold, or a broken UTF-8 sequence, becomes
// "?"; control characters are dropped.
std::string windows1252FromUtf8(std::string_view utf8);

// Windows-1252 text as UTF-8, for drawing; the five bytes Windows-1252 leaves unused show as "?".
std::string utf8FromWindows1252(std::string_view text);

// What a paste puts into a one-line field: the clipboard's first line as Windows-1252, empty
// when the clipboard holds no text.
std::string pastedText();

}  // namespace plat

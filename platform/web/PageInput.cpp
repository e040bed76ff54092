// What the page's own handlers pass on to the game: text typed on an on-screen keyboard, which
// arrives as input events rather than key presses, and the keys it deletes with.
#include <SDL.h>
#include <emscripten.h>

#include <cstring>

extern "C" {

EMSCRIPTEN_KEEPALIVE void zandrevo_type_text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // One event holds a few characters; a longer piece goes in several, whole characters each.
  for (std::size_t at = 0, length = std::strlen(utf8); at < length;) {
    std::size_t n = 0;
    while (at + n < length && n < sizeof e.text.text - 4) {
      ++n;
      while (at + n < length && (static_cast<unsigned char>(utf8[at + n]) & 0xC0) == 0x80) ++n;
    }
    std::memset(e.text.text, 0, sizeof e.text.text);
    std::memcpy(e.text.text, utf8 + at, n);
    SDL_PushEvent(&e);
    at += n;
  }
}

EMSCRIPTEN_KEEPALIVE void zandrevo_press_key(int key) {
  if (key != 8) return;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_BACKSPACE;
  e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  SDL_PushEvent(&e);
}
}

#include "platform/KeyCodes.h"

#include "toolkit/Keys.h"

namespace plat {

int virtualKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return tk::keys::Enter;
    case SDLK_BACKSPACE:
      return tk::keys::Backspace;
    case SDLK_DELETE:
      return tk::keys::Delete;
    case SDLK_LEFT:
      return tk::keys::Left;
    case SDLK_RIGHT:
      return tk::keys::Right;
    case SDLK_HOME:
      return tk::keys::Home;
    case SDLK_END:
      return tk::keys::End;
    default:
      break;
  }
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return key;
  if (key == SDLK_SPACE) return ' ';
  return 0;
}

std::string latin1FromUtf8(const char* utf8) {
  std::string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
    unsigned c = *p;
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++p;
    } else if ((c & 0xe0) == 0xc0 && (p[1] & 0xc0) == 0x80) {
      unsigned cp = ((c & 0x1f) << 6) | (p[1] & 0x3f);
      if (cp <= 0xff) out += static_cast<char>(cp);
      p += 2;
    } else {
      ++p;
      while ((*p & 0xc0) == 0x80) ++p;  // skip the rest of a longer character
    }
  }
  return out;
}

}  // namespace plat

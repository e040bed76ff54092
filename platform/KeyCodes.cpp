/*
 * Maps SDL key codes and modifier bits to the toolkit's values by fixed rules, keeping no state,
 * and turns clipboard text into a field's single-byte line.
 */
#include "platform/KeyCodes.h"

#include <memory>

#include "media/TextEncoding.h"
#include "toolkit/EditField.h"
#include "toolkit/Keys.h"

namespace plat {

int virtualKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return tk::keys::Enter;
    case SDLK_BACKSPACE:
      return tk::keys::Backspace;
    case SDLK_TAB:
      return tk::keys::Tab;
    case SDLK_ESCAPE:
      return tk::keys::Escape;
    case SDLK_DELETE:
      return tk::keys::Delete;
    case SDLK_LEFT:
      return tk::keys::Left;
    case SDLK_RIGHT:
      return tk::keys::Right;
    case SDLK_UP:
      return tk::keys::Up;
    case SDLK_DOWN:
      return tk::keys::Down;
    case SDLK_HOME:
      return tk::keys::Home;
    case SDLK_END:
      return tk::keys::End;
    default:
      break;
  }
  // Letters give their capital's code whether or not Shift is held: SDLK_c is 'a' + 2, which
  // becomes 'A' + 2, or 67.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return key;
  if (key == SDLK_SPACE) return ' ';
  return 0;
}

tk::keys::Modifiers heldModifiers(Uint16 mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

bool isPasteKey(const SDL_Keysym& key) {
  // Only these three modifiers are looked at, so Caps Lock or Num Lock does not stop a paste.
  const bool ctrl = key.mod & KMOD_CTRL, shift = key.mod & KMOD_SHIFT, alt = key.mod & KMOD_ALT;
  return (key.sym == SDLK_v && ctrl && !alt && !shift) || (key.sym == SDLK_INSERT && shift && !ctrl && !alt);
}

std::string pastedText() {
  // SDL's clipboard text is the caller's to release with SDL_free, which the pointer does on
  // return.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? media::windows1252FromUtf8(tk::EditField::pastedLine(text.get())) : std::string();
}

}  // namespace plat

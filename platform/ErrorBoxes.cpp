/*
 * Writes the message to standard error before opening the box, which blocks until dismissed.
 */
#include "platform/ErrorBoxes.h"

#include <iostream>

namespace plat {

void SdlErrorBox::show(const std::string& caption, const std::string& text) {
  std::cerr << caption << ": " << text << '\n';
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), parent);
}

}  // namespace plat

#pragma once
// The error box of the real program: a modal message box with an error icon. It is also
// written to standard error, so a run without a screen still leaves a trace.
#include <SDL.h>

#include "toolkit/ErrorBox.h"

namespace plat {

class SdlErrorBox final : public tk::ErrorBox {
 public:
  void show(const std::string& caption, const std::string& text) override;
  // The window the box belongs to, if one is up.
  SDL_Window* parent = nullptr;
};

}  // namespace plat

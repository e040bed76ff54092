#pragma once
// A Wayland compositor puts a full-screen window beneath its panels once another window of the
// game (the splash) has come over it, and without the activation protocol SDL cannot give it the
// focus back. A window shown anew gets the focus, and full screen puts it above the panels again.
// Under other drivers this does nothing.
#include <SDL.h>

#include <set>

namespace plat {

class CompositorRaise {
 public:
  // `window` was brought to the front; `coveringDisplay`: it is the full-screen one.
  void raised(SDL_Window* window, bool coveringDisplay);

 private:
  std::set<SDL_Window*> raisedBefore_;
};

}  // namespace plat

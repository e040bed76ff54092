#pragma once
// How the game's main window covers a display, above the desktop's panels and task bars, or
// sits in a frame the player can move and resize; and what the desktop tells of its displays.
// Each system has its own way: SDL's full screen serves where it knows the displays as they
// are now, X11 has its own.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "toolkit/Geometry.h"

namespace plat {

class DesktopWindows {
 public:
  virtual ~DesktopWindows() = default;
  // The main window has been made (hidden): the system's connection can be taken from it.
  virtual void useWindow(SDL_Window* window) = 0;
  // The displays now, the primary first.
  virtual std::vector<tk::Rect> displays() = 0;
  // Whether an event tells that the displays changed: a new resolution, a monitor added or gone.
  virtual bool displaysChangedBy(const SDL_Event& event) = 0;
  // Whether the system told of such a change since last asked, where it tells outside SDL's events;
  // it tells on this connection (-1: none), which the event loop waits on too.
  virtual bool displaysChangedMeanwhile() = 0;
  virtual int connection() const = 0;
  // Makes `window`, shown or not, cover the display `index` of displays(), whose bounds are `display`.
  virtual void coverDisplay(SDL_Window* window, std::size_t index, const tk::Rect& display) = 0;
  // Gives `window` a frame with the title and the icon, and `area` inside it.
  virtual void frame(SDL_Window* window, const tk::Rect& area) = 0;
  // Brings `window` above the game's other windows; `coveringDisplay`: it is the full-screen one.
  virtual void raise(SDL_Window* window, bool coveringDisplay) = 0;
};

}  // namespace plat

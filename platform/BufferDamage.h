#pragma once
// The areas each of a window's buffers lacks. A buffer shown a while ago lacks everything the game
// drew since, not only what changed in the last frame: each buffer keeps its own list, and the
// screen one of what it has not been told yet.
#include <SDL.h>

#include <vector>

namespace plat {

class BufferDamage {
 public:
  // `buffers` buffers, each of which lacks all of a canvas of `whole`.
  BufferDamage(int buffers, SDL_Rect whole);

  // The canvas changed in `rects`: every buffer lacks them, and the screen has not seen them.
  void changed(const std::vector<SDL_Rect>& rects);
  // The areas to copy from the canvas into `buffer` before it is shown; from then on it lacks none.
  std::vector<SDL_Rect> takeForBuffer(int buffer);
  // The areas to tell the screen changed as a buffer up to date is shown.
  std::vector<SDL_Rect> takeForScreen();
  // Another buffer, lacking all.
  void addBuffer();

 private:
  // A list of areas, or all of them; long lists become the one area that holds them.
  struct Areas {
    bool whole = true;
    std::vector<SDL_Rect> rects;
  };
  void add(Areas& to, const std::vector<SDL_Rect>& rects) const;
  std::vector<SDL_Rect> take(Areas& from) const;

  SDL_Rect whole_;
  std::vector<Areas> buffers_;
  Areas screen_;
};

}  // namespace plat

// Puts its argument on the clipboard and keeps it there until it is told to quit, as an editor
// does after Copy: the real-window test pastes from it into the game.
#include <SDL.h>

#include <cstdio>

namespace {

struct SdlVideo {
  bool ok = SDL_Init(SDL_INIT_VIDEO) == 0;
  ~SdlVideo() { SDL_Quit(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clipboard_owner TEXT\n");
    return 2;
  }
  SdlVideo video;
  if (!video.ok || SDL_SetClipboardText(argv[1]) != 0) {
    std::fprintf(stderr, "clipboard_owner: %s\n", SDL_GetError());
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  // Other programs ask for the text through events, which are answered while events are pumped.
  SDL_Event e;
  while (SDL_WaitEvent(&e))
    if (e.type == SDL_QUIT) break;
  return 0;
}

#include "platform/ChangedDrawing.h"

namespace plat {

std::vector<SDL_Rect> drawChanges(SurfaceRenderer& renderer, tk::Form& form, SDL_Surface* surface, bool sendAll,
                                  ChangedArea& scratch) {
  std::vector<SDL_Rect> rects;
  for (const tk::Rect& logical : form.takeDirty()) {
    const tk::Rect r = renderer.deviceArea(logical).intersect({0, 0, surface->w, surface->h});
    if (r.empty()) continue;
    if (!sendAll) scratch.remember(*surface, r);
    renderer.draw(form, surface, r);
    const tk::Rect sent = sendAll ? r : scratch.changed(*surface);
    if (!sent.empty()) rects.push_back({sent.x, sent.y, sent.w, sent.h});
  }
  return rects;
}

}  // namespace plat

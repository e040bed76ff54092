/*
 * Keeps a separate list of outstanding areas for each buffer and for the screen. A change is added
 * to every list, and taking a list empties only that one, so a buffer not shown for a while goes
 * on collecting.
 */
#include "platform/BufferDamage.h"

#include <cstddef>

namespace plat {
namespace {

// Beyond this many, copying and telling one bounding area costs less than the list.
constexpr std::size_t kMostAreas = 16;

}  // namespace

BufferDamage::BufferDamage(int buffers, SDL_Rect whole) : whole_(whole), buffers_(static_cast<std::size_t>(buffers)) {}

void BufferDamage::add(Areas& to, const std::vector<SDL_Rect>& rects) const {
  // A list that already stands for the whole canvas cannot grow.
  if (to.whole) return;
  for (const SDL_Rect& r : rects) {
    SDL_Rect inside{};
    if (SDL_IntersectRect(&r, &whole_, &inside)) to.rects.push_back(inside);
  }
  if (to.rects.size() <= kMostAreas) return;
  SDL_Rect bound = to.rects.front();
  // The 17th area collapses the list into one bounding rectangle, which may include unchanged
  // pixels.
  for (const SDL_Rect& r : to.rects) SDL_UnionRect(&bound, &r, &bound);
  to.rects = {bound};
}

std::vector<SDL_Rect> BufferDamage::take(Areas& from) const {
  std::vector<SDL_Rect> taken = from.whole ? std::vector<SDL_Rect>{whole_} : std::move(from.rects);
  // A fresh Areas means everything, so the emptied state has to be spelled out.
  from = Areas{false, {}};
  return taken;
}

void BufferDamage::changed(const std::vector<SDL_Rect>& rects) {
  for (Areas& b : buffers_) add(b, rects);
  add(screen_, rects);
}

std::vector<SDL_Rect> BufferDamage::takeForBuffer(int buffer) {
  return take(buffers_.at(static_cast<std::size_t>(buffer)));
}

std::vector<SDL_Rect> BufferDamage::takeForScreen() { return take(screen_); }

void BufferDamage::addBuffer() { buffers_.emplace_back(); }

}  // namespace plat

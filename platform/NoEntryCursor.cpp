#include "platform/NoEntryCursor.h"

#include <algorithm>
#include <cmath>

#include "platform/SdlHandles.h"

namespace plat {
namespace {

constexpr int baseSize = 24;

// Coverage of a pixel by a band around a shape's edge, for smooth edges.
float coverage(float distance, float halfWidth) { return std::clamp(halfWidth + 0.5f - std::abs(distance), 0.f, 1.f); }

}  // namespace

SDL_Cursor* createNoEntryCursor(double scale) {
  const int size = std::max(baseSize, static_cast<int>(std::lround(baseSize * scale)));
  const float k = static_cast<float>(size) / baseSize;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
  const float c = (size - 1) / 2.f, radius = 9.f * k;
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = x - c, dy = y - c;
      const float ring = std::sqrt(dx * dx + dy * dy) - radius;
      const float slash = (dx - dy) / std::sqrt(2.f);  // the bar from top left to bottom right
      const bool inside = ring < 0;
      // A red ring and bar inside a thin white outline.
      const float red = std::max(coverage(ring, 1.5f * k), inside ? coverage(slash, 1.5f * k) : 0.f);
      const float outline = std::max(coverage(ring, 2.5f * k), inside ? coverage(slash, 2.5f * k) : 0.f);
      const auto channel = [red](float onRed) { return static_cast<Uint8>(onRed * red + 255 * (1 - red)); };
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, channel(220), channel(30), channel(30),
                                               static_cast<Uint8>(255 * std::max(red, outline)));
    }
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(s.get(), size / 2, size / 2);
  return cursor ? cursor : SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
}

}  // namespace plat

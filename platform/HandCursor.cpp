#include "platform/HandCursor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/SdlHandles.h"

namespace plat {
namespace {

constexpr int baseSize = 24;

// A rounded stroke from (x0, y0) to (x1, y1), in the 24-unit box.
struct Capsule {
  float x0, y0, x1, y1, radius;
};
// The index finger raised, three fingers folded over the palm, the thumb at the side.
constexpr std::array<Capsule, 6> handShape{{
    {9.f, 3.f, 9.f, 13.f, 2.2f},
    {13.2f, 10.5f, 13.2f, 15.f, 2.1f},
    {17.f, 11.5f, 17.f, 15.5f, 2.f},
    {20.5f, 13.f, 20.5f, 16.5f, 1.8f},
    {4.f, 13.5f, 7.5f, 17.5f, 2.f},
    {10.f, 17.5f, 18.f, 17.5f, 4.f},  // the palm
}};

float distanceTo(const Capsule& c, float x, float y) {
  const float dx = c.x1 - c.x0, dy = c.y1 - c.y0;
  const float length2 = dx * dx + dy * dy;
  const float t = length2 > 0 ? std::clamp(((x - c.x0) * dx + (y - c.y0) * dy) / length2, 0.f, 1.f) : 0.f;
  const float ex = x - (c.x0 + t * dx), ey = y - (c.y0 + t * dy);
  return std::sqrt(ex * ex + ey * ey) - c.radius;
}

}  // namespace

SDL_Cursor* createHandCursor(double scale) {
  const int size = std::max(baseSize, static_cast<int>(std::lround(baseSize * scale)));
  const float k = static_cast<float>(size) / baseSize;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  const float outline = 1.2f * k;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float d = 1e9f;  // distance to the hand's edge in device pixels, negative inside
      for (const Capsule& c : handShape) d = std::min(d, distanceTo(c, (x + 0.5f) / k, (y + 0.5f) / k) * k);
      // A white hand inside a black outline, both with smooth edges.
      const float shape = std::clamp(0.5f - d, 0.f, 1.f);
      const float white = std::clamp(0.5f - (d + outline), 0.f, 1.f);
      const auto grey = static_cast<Uint8>(shape > 0 ? 255.f * white / shape : 0.f);
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, grey, grey, grey, static_cast<Uint8>(255.f * shape));
    }
  }
  return SDL_CreateColorCursor(s.get(), static_cast<int>(9 * k), static_cast<int>(1 * k));
}

}  // namespace plat

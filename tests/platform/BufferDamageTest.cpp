// Buffers that take turns on the screen: each must be brought up to date with what the game drew
// since it last showed, and the screen told every area that differs from what it showed before.
#include <gtest/gtest.h>

#include <vector>

#include "platform/BufferDamage.h"

namespace {

constexpr int kW = 12, kH = 8;
using Pixels = std::vector<int>;

void fill(Pixels& p, const SDL_Rect& r, int value) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) p[y * kW + x] = value;
}

void copy(const Pixels& from, Pixels& to, const SDL_Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) to[y * kW + x] = from[y * kW + x];
}

bool inside(const std::vector<SDL_Rect>& rects, int x, int y) {
  const SDL_Point p{x, y};
  for (const SDL_Rect& r : rects)
    if (SDL_PointInRect(&p, &r)) return true;
  return false;
}

// Draws each frame's areas on a canvas and shows them through buffers as the presenter does; a
// buffer may be held by the compositor (skipped). Every shown buffer must equal the canvas, and
// every pixel that changed on the screen must lie in the damage told.
void playFrames(int buffers, const std::vector<std::vector<SDL_Rect>>& frames, const std::vector<int>& chosen) {
  plat::BufferDamage damage(buffers, {0, 0, kW, kH});
  Pixels canvas(kW * kH, 0), screen(kW * kH, -1);
  std::vector<Pixels> held(buffers, Pixels(kW * kH, -2));
  for (std::size_t f = 0; f < frames.size(); ++f) {
    for (const SDL_Rect& r : frames[f]) fill(canvas, r, static_cast<int>(f) + 1);
    damage.changed(frames[f]);
    const int b = chosen[f];
    if (b < 0) continue;  // no buffer free: all is kept for the next frame
    for (const SDL_Rect& r : damage.takeForBuffer(b)) copy(canvas, held[b], r);
    ASSERT_EQ(held[b], canvas) << "buffer " << b << " after frame " << f;
    const std::vector<SDL_Rect> told = damage.takeForScreen();
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (screen[y * kW + x] != held[b][y * kW + x]) {
          EXPECT_TRUE(inside(told, x, y)) << "pixel " << x << "," << y << " changed untold in frame " << f;
        }
    screen = held[b];
  }
}

TEST(BufferDamage, TwoBuffersInTurnGetWhatChangedSinceEachLastShowed) {
  playFrames(2, {{{0, 0, 12, 8}}, {{1, 1, 3, 3}}, {{6, 2, 4, 4}}, {{2, 5, 2, 2}}, {}, {{0, 7, 12, 1}}},
             {0, 1, 0, 1, 0, 1});
}

TEST(BufferDamage, AFrameWithoutAFreeBufferIsSentWithTheNext) {
  playFrames(2, {{{0, 0, 12, 8}}, {{1, 1, 2, 2}}, {{5, 5, 2, 2}}, {{9, 0, 3, 3}}}, {0, 1, -1, 0});
}

TEST(BufferDamage, ABufferAddedLaterIsFilledWhole) {
  plat::BufferDamage damage(1, {0, 0, kW, kH});
  EXPECT_EQ(damage.takeForBuffer(0).size(), 1u);
  damage.changed({{2, 2, 1, 1}});
  damage.addBuffer();
  const std::vector<SDL_Rect> all = damage.takeForBuffer(1);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&all[0], std::vector<SDL_Rect>{{0, 0, kW, kH}}.data()));
}

TEST(BufferDamage, AreasAreCutToTheCanvasAndManyBecomeTheirBound) {
  plat::BufferDamage damage(1, {0, 0, kW, kH});
  damage.takeForBuffer(0);
  damage.takeForScreen();
  damage.changed({{-3, -3, 5, 5}, {10, 6, 9, 9}, {20, 20, 2, 2}});
  const std::vector<SDL_Rect> cut = damage.takeForBuffer(0);
  ASSERT_EQ(cut.size(), 2u) << "the area wholly outside is dropped";
  EXPECT_TRUE(SDL_RectEquals(&cut[0], std::vector<SDL_Rect>{{0, 0, 2, 2}}.data()));
  EXPECT_TRUE(SDL_RectEquals(&cut[1], std::vector<SDL_Rect>{{10, 6, 2, 2}}.data()));

  std::vector<SDL_Rect> many;
  for (int i = 0; i < 30; ++i) many.push_back({i % kW, i % kH, 1, 1});
  damage.changed(many);
  const std::vector<SDL_Rect> bound = damage.takeForBuffer(0);
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&bound[0], std::vector<SDL_Rect>{{0, 0, kW, kH}}.data()));
}

}  // namespace

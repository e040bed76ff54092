// The real main window drawn at a scale factor of the screen with the game's own pictures and
// fonts: cards fill their scaled slots, bevels are round(f) pixels wide, text is drawn at its
// scaled size by the font engine, and nothing is resized while the game is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/DeviceRects.h"
#include "platform/EmbeddedPictures.h"
#include "platform/FontBook.h"
#include "platform/PngFile.h"
#include "platform/ScaledPictures.h"
#include "platform/SurfaceRenderer.h"
#include "tests/platform/ScaledProgram.h"

namespace {

using plat::ScreenScale;
using testing_support::ProgramHarness;

struct Screen {
  int width, height;
};

class ScaledRender : public ::testing::TestWithParam<Screen>, protected testing_support::ScaledProgram {
 protected:
  ScaledRender() : ScaledProgram(GetParam().width, GetParam().height, 5) {}

  const Screen screen = GetParam();
  plat::SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_XRGB8888)};

  void TearDown() override {
    if (HasFailure() || std::getenv("ZANDREVO_KEEP_SCREENS")) {
      std::filesystem::create_directories("test-artifacts");
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string name = std::string("test-artifacts/scaled-") + info->name() + ".png";
      std::replace(name.begin() + 15, name.end(), '/', '-');
      plat::savePng(surface.get(), name);
    }
  }
  void render() { renderer->draw(h.main(), surface.get(), {0, 0, screen.width, screen.height}); }
  std::uint32_t at(const SDL_Surface* s, int x, int y) {
    std::uint32_t px;
    std::memcpy(&px, static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(px, s->format, &r, &g, &b);
    return (std::uint32_t{r} << 16) | (g << 8) | b;
  }
  std::uint32_t at(int x, int y) { return at(surface.get(), x, y); }
  tk::Rect device(const tk::Control& c) { return plat::toDevice(scale, c.windowRect()); }
  // Pixels of `area` on screen that differ from `picture` drawn with its top-left corner there.
  int differences(const tk::Image& picture, const tk::Rect& area) {
    int bad = 0;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x)
        if (at(area.x + x, area.y + y) != (picture.pixel(x, y) & 0xffffff)) ++bad;
    return bad;
  }
  // The picture of `slot` as the game resizes it: from its twice-size version where it grows.
  tk::ImageRef resized(std::string_view slot, int width, int height, int insideLines = 0) {
    const int w = scale.deviceLengthInside(width, insideLines), ht = scale.deviceLengthInside(height, insideLines);
    const tk::ImageRef one = pictures(slot), two = pictures(std::string(slot) + "@2x");
    const bool grows = w > one->width || ht > one->height;
    return plat::ScaledPictures::resized(grows && two ? *two : *one, w, ht, false);
  }
  static constexpr std::uint32_t light = 0xffffff, dark = 0x808080;
};

TEST_P(ScaledRender, AFaceDownCardCoversExactlyItsScaledSlot) {
  h.startGame(1, 2);
  render();
  const tk::Rect slot = device(*h.ui().cardPanel[28]);  // made last, so it lies on top
  ASSERT_EQ(slot.w, scale.toDevice(h.ui().cardPanel[28]->windowRect().right()) - slot.x);
  EXPECT_EQ(differences(*resized("Back", 200, 120), slot), 0);
  // Right of the card and below it the board shows, not the card's edge.
  int sameRight = 0, sameBelow = 0;
  for (int y = slot.y; y < slot.bottom(); ++y) sameRight += at(slot.right(), y) == at(slot.right() - 1, y);
  for (int x = slot.x; x < slot.right(); ++x) sameBelow += at(x, slot.bottom()) == at(x, slot.bottom() - 1);
  EXPECT_LT(sameRight, slot.h / 2);
  EXPECT_LT(sameBelow, slot.w / 2);
}

TEST_P(ScaledRender, ATurnedCardHasBevelsRoundFWideAndItsFaceWithin) {
  h.startGame(1, 2);
  h.clickCard(28);
  render();
  const tk::Rect r = device(*h.ui().cardPanel[28]);
  const int line = scale.lineWidth();
  for (int i = 0; i < line; ++i) {
    EXPECT_EQ(at(r.x + i, r.y + r.h / 2), light) << "outer raised: light left, " << i;
    EXPECT_EQ(at(r.x + r.w / 2, r.y + i), light) << "outer raised: light top, " << i;
    EXPECT_EQ(at(r.right() - 1 - i, r.y + r.h / 2), dark) << "outer raised: dark right, " << i;
    EXPECT_EQ(at(r.x + r.w / 2, r.bottom() - 1 - i), dark) << "outer raised: dark bottom, " << i;
    EXPECT_EQ(at(r.x + line + i, r.y + r.h / 2), dark) << "inner lowered: dark left, " << i;
    EXPECT_EQ(at(r.right() - 1 - line - i, r.y + r.h / 2), light) << "inner lowered: light right, " << i;
  }
  const tk::Rect face = r.inset(2 * line);
  const auto value = h.state().CardValue[28];
  const std::string slot = h.state().FaceTable[value].picture->name();
  EXPECT_EQ(differences(*resized(slot, 200, 120, 2), face), 0) << slot;
}

// The game-description line, drawn directly by the font engine at round(13 f) pixels, must match
// the screen pixel for pixel; the 13-pixel text enlarged as a picture does not.
TEST_P(ScaledRender, TextIsDrawnAtItsScaledSizeNotEnlarged) {
  h.startGame(1, 2);
  render();
  const tk::Panel& line = *h.ui().Paneltext;
  ASSERT_FALSE(line.caption().empty());
  const tk::Rect area = device(line);
  plat::FontBook direct;  // at scale 1: sizes are device pixels
  tk::Font font = line.font();
  const int designHeight = font.height;
  font.height = scale.fontHeight(designHeight);
  SDL_Surface* text = direct.text(font, line.caption());
  ASSERT_NE(text, nullptr);
  const auto drawnAs = [&](SDL_Surface* t, SDL_Rect* size) {
    plat::SurfacePtr expected(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_XRGB8888));
    SDL_FillRect(expected.get(), nullptr, 0);
    SDL_Rect dst{(area.w - size->w) / 2, (area.h - size->h) / 2, size->w, size->h};
    SDL_BlitScaled(t, nullptr, expected.get(), &dst);
    int bad = 0;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x) bad += at(expected.get(), x, y) != at(area.x + x, area.y + y);
    return bad;
  };
  SDL_Rect size{0, 0, text->w, text->h};
  EXPECT_EQ(drawnAs(text, &size), 0);
  font.height = designHeight;
  SDL_Surface* small = direct.text(font, line.caption());
  SDL_Rect enlarged{0, 0, scale.deviceLength(small->w), scale.deviceLength(small->h)};
  EXPECT_GT(drawnAs(small, &enlarged), 100) << "the check tells an enlarged picture of the text from real text";
}

// Every picture the title screen, its animations, the board and a turned card show was resized
// beforehand, as the program does while the splash shows.
TEST_P(ScaledRender, NothingIsResizedWhileTheGameIsDrawn) {
  render();
  for (int step = 0; step < 40; ++step) {
    h.advance(137);
    h.main().advanceAnimations(h.clock.nowMs());
    render();
  }
  h.startGame(1, 2);
  h.clickCard(28);
  render();
  EXPECT_EQ(scaled.resizedWhenDrawn(), 0u);
}

// The title screen's animations redraw only the device areas of what changed, and that leaves
// the screen exactly as a whole new frame would.
TEST_P(ScaledRender, RedrawingWhatChangedEqualsAWholeFrame) {
  render();
  h.main().takeDirty();
  plat::SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_XRGB8888));
  int changedFrames = 0;
  for (int step = 0; step < 60; ++step) {
    h.advance(50);
    h.main().advanceAnimations(h.clock.nowMs());
    const std::vector<tk::Rect> dirty = h.main().takeDirty();
    std::int64_t area = 0;
    for (const tk::Rect& r : dirty) {
      const tk::Rect d = renderer->deviceArea(r).intersect({0, 0, screen.width, screen.height});
      renderer->draw(h.main(), surface.get(), d);
      area += std::int64_t{d.w} * d.h;
    }
    changedFrames += !dirty.empty();
    EXPECT_LT(area, std::int64_t{screen.width} * screen.height / 4) << "step " << step;
    renderer->draw(h.main(), whole.get(), {0, 0, screen.width, screen.height});
    ASSERT_EQ(std::memcmp(whole->pixels, surface->pixels, static_cast<std::size_t>(surface->pitch) * screen.height), 0)
        << "step " << step;
  }
  EXPECT_GT(changedFrames, 30);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledRender, ::testing::Values(Screen{2048, 1536}, Screen{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

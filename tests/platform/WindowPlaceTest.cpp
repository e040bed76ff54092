// Which display the game opens on and where its window goes in window mode.
#include <gtest/gtest.h>

#include "platform/DisplayChoice.h"
#include "platform/WindowMode.h"

namespace {

// Two monitors, the primary (listed first) on the right.
const std::vector<tk::Rect> twoMonitors{{1280, 0, 1920, 1080}, {0, 0, 1280, 1024}};

// The expected display is an index into twoMonitors: 0 is the primary on the right, 1 the monitor
// on the left.
struct PointerCase {
  std::optional<tk::Point> pointer;
  std::size_t display;
};

class DisplayUnderPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(DisplayUnderPointer, ElseThePrimary) {
  EXPECT_EQ(plat::displayUnder(twoMonitors, GetParam().pointer), GetParam().display);
}

// These points pin the edges: x 1279 is the left monitor's last column and 1280 the primary's
// first, while {3199, 1079} is the primary's last pixel, 1280 + 1920 - 1 across.
INSTANTIATE_TEST_SUITE_P(Pointers, DisplayUnderPointer,
                         ::testing::Values(PointerCase{tk::Point{100, 100}, 1}, PointerCase{tk::Point{1279, 1023}, 1},
                                           PointerCase{tk::Point{1280, 0}, 0}, PointerCase{tk::Point{3199, 1079}, 0},
                                           // Below the left monitor, where no display lies.
                                           PointerCase{tk::Point{100, 1050}, 0}, PointerCase{std::nullopt, 0}));

TEST(DisplayHolding, TheOneWithMostOfTheWindowElseThePrimary) {
  EXPECT_EQ(plat::displayHolding(twoMonitors, {1000, 100, 400, 300}), 1u) << "280 of 400 columns on the left";
  // Moved 100 further right, the window has 180 columns on the left and 220 on the primary, so the
  // answer flips.
  EXPECT_EQ(plat::displayHolding(twoMonitors, {1100, 100, 400, 300}), 0u);
  // 1280 x 1024 of its pixels lie on the left monitor, but only 640 x 1080 on the primary.
  EXPECT_EQ(plat::displayHolding(twoMonitors, {0, 0, 1920, 1080}), 1u) << "a window left where the display shrank";
  EXPECT_EQ(plat::displayHolding(twoMonitors, {5000, 5000, 10, 10}), 0u);
  // With no displays the answer is still 0, so a 0 does not prove that a display exists at that
  // index.
  EXPECT_EQ(plat::displayHolding({}, {0, 0, 10, 10}), 0u);
}

struct AreaCase {
  tk::Rect display;
  std::optional<tk::Point> size;
  tk::Rect area;
};

class WindowArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(WindowArea, CentredOnTheDisplay) {
  EXPECT_EQ(plat::windowArea(GetParam().display, GetParam().size), GetParam().area);
}

// Fractions are dropped: on 1024 x 768, 90 % of the width is 921.6, taken as 921, and three
// quarters of that is 690.75, taken as 690. A size too large is cut side by side: 3000 x 900 keeps
// its height.
INSTANTIATE_TEST_SUITE_P(Displays, WindowArea,
                         ::testing::Values(
                             // 1024 x 768 scaled to 90 % of the height that decides, 4:3 kept.
                             AreaCase{{0, 0, 1920, 1080}, std::nullopt, {312, 54, 1296, 972}},
                             AreaCase{{1280, 0, 1920, 1080}, std::nullopt, {1592, 54, 1296, 972}},
                             AreaCase{{0, 0, 1024, 768}, std::nullopt, {51, 39, 921, 690}},
                             // A portrait display: the width decides.
                             AreaCase{{0, 0, 1080, 1920}, std::nullopt, {54, 595, 972, 729}},
                             // The size given, but never larger than the display.
                             AreaCase{{0, 0, 1920, 1080}, tk::Point{800, 600}, {560, 240, 800, 600}},
                             AreaCase{{0, 0, 1280, 1024}, tk::Point{3000, 900}, {0, 62, 1280, 900}}));

TEST(WindowModeKeys, F11AndAltEnterSwitchButEnterAloneDoesNot) {
  // The scancode stays 0, so the answer has to come from sym and mod.
  const auto key = [](SDL_Keycode sym, Uint16 mod) {
    SDL_Keysym k{};
    k.sym = sym;
    k.mod = mod;
    return plat::switchesWindowMode(k);
  };
  EXPECT_TRUE(key(SDLK_F11, KMOD_NONE));
  EXPECT_TRUE(key(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(key(SDLK_RETURN, KMOD_RALT));
  EXPECT_TRUE(key(SDLK_KP_ENTER, KMOD_LALT));
  EXPECT_FALSE(key(SDLK_RETURN, KMOD_NONE)) << "Enter takes a high-score name";
  // Enter needs Alt; another modifier held with it does not count.
  EXPECT_FALSE(key(SDLK_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(key(SDLK_F10, KMOD_NONE));
}

}  // namespace

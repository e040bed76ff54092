// The double-size menu pictures fit together as the 1x ones do: each mark or command picture,
// laid over the double-size bar at twice its place, joins it without a seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SlotPicture.h"

namespace {

struct Mark {
  const char* slot;
  int x, y;          // the 1x place in the menu-bar panel
  bool inLevelView;  // shown over the level overlay (digits 1..5) rather than the set-size row
};

// The bar lies 1 pixel down in the panel; the level overlay at (355, 4).
const std::vector<Mark> kMarks{
    {"ImageOnePlayer", 24, 30, false},     {"Imageplayercomputer", 98, 29, false},
    {"Imageplayerplayer", 223, 29, false}, {"Imagec1", 381, 30, true},
    {"Imagec2", 394, 30, false},           {"Imagec3", 407, 30, false},
    {"Imagec4", 420, 29, false},           {"Imagec5", 433, 30, false},
    {"Imagec6", 447, 29, false},           {"Imagec7", 460, 29, false},
    {"ImageOnMusic", 679, 29, false},      {"ImageOffMusic", 707, 30, false},
    {"Imagestart", 786, 16, false},        {"Imagehigh", 836, 19, false},
    {"Imagequit", 929, 18, false},
};

// The double-size panel: the bar at (0, 2), and in the level view the overlay at (710, 8).
class DoublePanel {
 public:
  explicit DoublePanel(bool levelView) : pixels_(2000 * 104, 0xFF000000u) {
    lay(decodeSlot("Imagemeny@2x"), 0, 2);
    if (levelView) lay(decodeSlot("ImageLevelmeny@2x"), 710, 8);
  }
  std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * 2000 + x]; }

 private:
  void lay(const tk::Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        pixels_[static_cast<std::size_t>(top + y) * 2000 + left + x] = picture.pixel(x, y);
  }
  std::vector<std::uint32_t> pixels_;
};

TEST(MenuBarDoubleSize, EachMarkJoinsTheBarAtItsEdgesAndDiffersWithin) {
  const DoublePanel views[] = {DoublePanel(false), DoublePanel(true)};
  for (const Mark& m : kMarks) {
    SCOPED_TRACE(m.slot);
    const tk::Image mark = decodeSlot(std::string(m.slot) + "@2x");
    const DoublePanel& beneath = views[m.inLevelView ? 1 : 0];
    int seams = 0, changed = 0;
    for (int y = 0; y < mark.height; ++y)
      for (int x = 0; x < mark.width; ++x) {
        const bool differs = mark.pixel(x, y) != beneath.at(2 * m.x + x, 2 * m.y + y);
        const bool edge = x == 0 || y == 0 || x == mark.width - 1 || y == mark.height - 1;
        seams += edge && differs;
        changed += differs;
      }
    EXPECT_EQ(seams, 0) << "the mark's edge differs from the bar beneath it";
    EXPECT_GT(changed, 40) << "the mark looks like the bar";
  }
}

// The board shows only the left 72 pixels of the menu button (144 at double size).
TEST(MenuBarDoubleSize, MenuButtonLeavesOutWhatTheBoardDoesNotShow) {
  const tk::Image button = decodeSlot("Imagemenu@2x");
  const std::uint32_t key = button.pixel(0, button.height - 1);
  int drawn = 0;
  for (int y = 0; y < button.height; ++y)
    for (int x = 0; x < button.width; ++x) {
      if (x >= 144) {
        ASSERT_EQ(button.pixel(x, y), key) << x << ", " << y;
      }
      drawn += button.pixel(x, y) != key;
    }
  EXPECT_GT(drawn, 144 * 66 * 3 / 4);
}

}  // namespace

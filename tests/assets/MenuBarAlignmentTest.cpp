// The menu bar's labels lie under their click targets, and each highlighted copy (mark or
// command picture) laid over the bar at its place joins it without a seam and stands out.
// Places are those of the menu-bar panel's pictures; the bar lies 1 pixel down in the panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SlotPicture.h"

namespace {

struct Box {
  int x, y, w, h;
};

enum class Row { SetSize, Level, Both };

struct Option {
  const char* mark;
  Box target;  // the click target over the label; for commands the command picture itself
  Box place;   // the mark's place
  Row row = Row::Both;
};

const std::vector<Option> kOptions{
    {"ImageOnePlayer", {32, 30, 69, 17}, {24, 30, 90, 21}},
    {"Imageplayercomputer", {115, 27, 108, 21}, {98, 29, 143, 21}},
    {"Imageplayerplayer", {239, 27, 90, 21}, {223, 29, 120, 21}},
    {"Imagec1", {381, 29, 15, 20}, {381, 30, 15, 20}, Row::Level},
    {"Imagec2", {394, 29, 13, 18}, {394, 30, 15, 20}},
    {"Imagec3", {407, 29, 13, 18}, {407, 30, 14, 20}},
    {"Imagec4", {420, 29, 13, 18}, {420, 29, 15, 21}},
    {"Imagec5", {434, 29, 13, 18}, {433, 30, 14, 20}},
    {"Imagec6", {447, 29, 13, 18}, {447, 29, 14, 21}, Row::SetSize},
    {"Imagec7", {459, 28, 13, 18}, {460, 29, 13, 21}, Row::SetSize},
    {"ImageOnMusic", {679, 29, 26, 21}, {679, 29, 26, 21}},
    {"ImageOffMusic", {707, 30, 28, 20}, {707, 30, 28, 20}},
    {"Imagestart", {786, 16, 49, 34}, {786, 16, 49, 34}},
    {"Imagehigh", {836, 19, 91, 31}, {836, 19, 91, 31}},
    {"Imagequit", {929, 18, 39, 32}, {929, 18, 39, 32}},
};

constexpr Box kLevelOverlay{355, 4, 280, 43};

// The menu-bar panel as shown: black, the bar at (0, 1), the level overlay on top in level mode.
class PanelView {
 public:
  explicit PanelView(bool levelMode) : pixels_(1000 * 52, 0xFF000000u) {
    lay(decodeSlot("Imagemeny"), 0, 1);
    if (levelMode) lay(decodeSlot("ImageLevelmeny"), kLevelOverlay.x, kLevelOverlay.y);
  }
  std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * 1000 + x]; }

 private:
  void lay(const tk::Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        pixels_[static_cast<std::size_t>(top + y) * 1000 + left + x] = picture.pixel(x, y);
  }
  std::vector<std::uint32_t> pixels_;
};

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }
// Label lettering is near white; the bar's ground, gold rules, headings and hints are not.
bool isInk(std::uint32_t p) { return channel(p, 16) > 150 && channel(p, 8) > 150 && channel(p, 0) > 150; }
// The highlight's bright gold.
bool isLit(std::uint32_t p) { return channel(p, 16) > 240 && channel(p, 8) > 190 && channel(p, 0) < 180; }
bool onEdge(Box b, int x, int y) { return x == b.x || y == b.y || x == b.x + b.w - 1 || y == b.y + b.h - 1; }
bool inside(Box b, int x, int y) { return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h; }

// Click targets of neighbouring digits overlap; a pixel in another target of the same row
// belongs to that label.
bool inOtherTarget(const Option& self, bool levelRow, int x, int y);

std::vector<bool> viewsOf(const Option& o) {  // {set-size view, level view}
  return {o.row != Row::Level, o.row != Row::SetSize};
}

bool inOtherTarget(const Option& self, bool levelRow, int x, int y) {
  for (const Option& o : kOptions)
    if (&o != &self && viewsOf(o)[levelRow ? 1 : 0] && inside(o.target, x, y)) return true;
  return false;
}

TEST(MenuBarAlignment, EveryLabelLiesWithinItsClickTarget) {
  const PanelView views[] = {PanelView(false), PanelView(true)};
  for (const Option& o : kOptions)
    for (int v = 0; v < 2; ++v) {
      if (!viewsOf(o)[v]) continue;
      SCOPED_TRACE(std::string(o.mark) + (v == 1 ? " (level row)" : " (set-size row)"));
      const Box t = o.target;
      int within = 0, around = 0;
      for (int y = t.y - 1; y <= t.y + t.h; ++y)
        for (int x = t.x - 1; x <= t.x + t.w; ++x) {
          if (!isInk(views[v].at(x, y))) continue;
          if (inside(t, x, y))
            ++within;
          else if (!inOtherTarget(o, v == 1, x, y))
            ++around;
        }
      EXPECT_GE(within, 8) << "no label under the click target";
      EXPECT_EQ(around, 0) << "the label crosses the click target's edge";
    }
}

TEST(MenuBarAlignment, EachMarkJoinsTheBarAtItsEdgesAndLightsItsLabel) {
  const PanelView views[] = {PanelView(false), PanelView(true)};
  for (const Option& o : kOptions) {
    const tk::Image mark = decodeSlot(o.mark);
    ASSERT_EQ(mark.width, o.place.w) << o.mark;
    ASSERT_EQ(mark.height, o.place.h) << o.mark;
    for (int v = 0; v < 2; ++v) {
      if (!viewsOf(o)[v]) continue;
      SCOPED_TRACE(std::string(o.mark) + (v == 1 ? " (level row)" : " (set-size row)"));
      int seams = 0, litInMark = 0, litBeneath = 0;
      for (int y = 0; y < mark.height; ++y)
        for (int x = 0; x < mark.width; ++x) {
          const std::uint32_t m = mark.pixel(x, y), beneath = views[v].at(o.place.x + x, o.place.y + y);
          if (onEdge(Box{0, 0, mark.width, mark.height}, x, y) && m != beneath) ++seams;
          litInMark += isLit(m);
          litBeneath += isLit(beneath);
        }
      EXPECT_EQ(seams, 0) << "the mark's edge differs from the bar beneath it";
      EXPECT_GE(litInMark - litBeneath, 10) << "the mark does not light its label";
    }
  }
}

TEST(MenuBarAlignment, LevelOverlayJoinsTheBarAtItsEdgesAndChangesTheDigitRow) {
  const PanelView bar(false), level(true);
  int seams = 0, changed = 0;
  for (int y = kLevelOverlay.y; y < kLevelOverlay.y + kLevelOverlay.h; ++y)
    for (int x = kLevelOverlay.x; x < kLevelOverlay.x + kLevelOverlay.w; ++x) {
      if (onEdge(kLevelOverlay, x, y) && bar.at(x, y) != level.at(x, y)) ++seams;
      changed += bar.at(x, y) != level.at(x, y);
    }
  EXPECT_EQ(seams, 0);
  EXPECT_GT(changed, 200);
  // Digit 1 shows only in level mode; digits 6 and 7 only in set-size mode.
  auto inkIn = [](const PanelView& view, Box b) {
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) n += isInk(view.at(x, y));
    return n;
  };
  EXPECT_EQ(inkIn(bar, {381, 29, 13, 20}), 0);
  EXPECT_GT(inkIn(level, {381, 29, 13, 20}), 8);
  EXPECT_EQ(inkIn(level, {447, 28, 26, 19}), 0);
  EXPECT_GT(inkIn(bar, {447, 28, 26, 19}), 16);
}

}  // namespace

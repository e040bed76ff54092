// Every picture slot holds a picture of the size, frame count and timing the game expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "SlotPicture.h"
#include "assets/art/PictureFiles.h"

namespace {

// Checks the decoded pictures against a table of expected names, sizes and frame delays. The
// catalogue test and the name-list test share that table, so a new slot needs a row there to
// satisfy both; imageanim is left out of it and has a timing test of its own. The remaining tests
// decode single pictures and look at their pixels: which parts match a key colour, how many
// colours occur and how much is transparent.
struct Slot {
  std::string name;
  int width;
  int height;
  std::vector<int> delaysMs;  // empty for a still picture
};

// The parentheses matter: repeated(10, 50) gives ten delays of 50, whereas braces would ask for a
// list of the two numbers.
std::vector<int> repeated(int count, int ms) { return std::vector<int>(static_cast<std::size_t>(count), ms); }

std::vector<Slot> catalogue() {
  std::vector<Slot> slots{
      {"Bakgrund2", 1000, 533, {}},
      {"StorBild1", 1000, 533, {}},
      {"Back", 200, 120, {}},
      {"Imagemenu", 81, 33, {}},
      {"Imagemeny", 1000, 50, {}},
      {"ImageLevelmeny", 280, 43, {}},
      {"Imagestart", 49, 34, {}},
      {"Imagehigh", 91, 31, {}},
      {"Imagequit", 39, 32, {}},
      {"ImageOnMusic", 26, 21, {}},
      {"ImageOffMusic", 28, 20, {}},
      {"ImageOnePlayer", 90, 21, {}},
      {"Imageplayercomputer", 143, 21, {}},
      {"Imageplayerplayer", 120, 21, {}},
      {"Imagec1", 15, 20, {}},
      {"Imagec2", 15, 20, {}},
      {"Imagec3", 14, 20, {}},
      {"Imagec4", 15, 21, {}},
      {"Imagec5", 14, 20, {}},
      {"Imagec6", 14, 21, {}},
      {"Imagec7", 13, 21, {}},
      {"Imagehighscoreback", 530, 283, {}},
      {"Imageok", 67, 28, {}},
      {"Splash", 300, 180, {}},
      {"Icon", 32, 32, {}},
      {"Imagenoise", 135, 120, repeated(10, 50)},
      {"Imagepil", 50, 200, {120, 120, 130, 120, 130, 120, 130, 120, 130, 120, 130}},
  };
  // Rb1 to Rb50 join the 27 rows above, making 77 slots.
  for (int n = 1; n <= 50; ++n) slots.push_back({"Rb" + std::to_string(n), 200, 120, {}});
  return slots;
}

TEST(PictureCatalogue, EverySlotHasItsSizeFramesAndDelays) {
  for (const Slot& slot : catalogue()) {
    SCOPED_TRACE(slot.name);
    const tk::Image image = decodeSlot(slot.name);
    EXPECT_EQ(image.width, slot.width);
    EXPECT_EQ(image.height, slot.height);
    std::vector<int> delays;
    for (const tk::Frame& f : image.frames) {
      delays.push_back(f.delayMs);
      // Every frame must cover the whole picture, not just a changed region; for Icon that is 32 *
      // 32 = 1024 pixels.
      EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(slot.width) * slot.height);
    }
    if (slot.delaysMs.empty()) {
      // A still picture must decode to exactly one frame with delay 0; the braces make a list
      // holding one zero, not an empty list.
      EXPECT_EQ(delays, std::vector<int>{0});
    } else {
      EXPECT_EQ(delays, slot.delaysMs);
    }
  }
}

TEST(PictureCatalogue, TitleDecorationRunsFiveSecondsOfMostlyThirtyMillisecondFrames) {
  const tk::Image image = decodeSlot("imageanim");
  EXPECT_EQ(image.width, 200);
  EXPECT_EQ(image.height, 200);
  ASSERT_EQ(image.frames.size(), 153u);
  std::vector<int> slow;
  for (std::size_t i = 0; i < image.frames.size(); ++i) {
    const int d = image.frames[i].delayMs;
    EXPECT_TRUE(d == 30 || d == 40) << "frame " << i << ": " << d;
    if (d == 40) slow.push_back(static_cast<int>(i));
  }
  // The counts and the loop length agree: 103 frames of 30 ms and 50 of 40 ms give 3090 + 2000 =
  // 5090 ms.
  EXPECT_EQ(slow.size(), 50u);
  EXPECT_EQ(image.loopMs(), 5090);
  // About every third frame is a slow one: no two slow frames are more than three apart.
  for (std::size_t i = 1; i < slow.size(); ++i) EXPECT_LE(slow[i] - slow[i - 1], 3);
}

TEST(PictureCatalogue, ListsExactlyTheCatalogueSlotsAndNothingForOtherNames) {
  std::vector<std::string> expected{"imageanim"};
  for (const Slot& slot : catalogue()) expected.push_back(slot.name);
  // The comparison below is element by element, so pictureNames() must return ascending order
  // without duplicates. Capitals sort before small letters, which puts imageanim last. The @2x
  // names are not expected in the list.
  std::sort(expected.begin(), expected.end());
  const auto names = assets::pictureNames();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), expected);

  // One past the last face, so the numbering must stop at 50.
  EXPECT_TRUE(assets::pictureFile("Rb51").empty());
  EXPECT_TRUE(assets::pictureFile("").empty());
  EXPECT_TRUE(assets::pictureFile("rb1").empty());  // names are case-sensitive
  EXPECT_TRUE(assets::pictureFile("Imagetom").empty());
}

// The picture lies at 928 on the 1000-pixel board: the button fills the 72 pixels that show and
// leaves out its corners, its rim and everything past the board's edge.
TEST(PictureCatalogue, MenuButtonFillsThePartTheBoardShows) {
  const tk::Image image = decodeSlot("Imagemenu");
  const std::uint32_t key = image.pixel(0, image.height - 1);  // the lower-left pixel's colour
  constexpr int shown = 1000 - 928;
  EXPECT_EQ(image.pixel(0, 0), key);
  EXPECT_EQ(image.pixel(shown - 1, 0), key);
  for (int y = 0; y < image.height; ++y) {
    // The y conditions sit in the loop header, so the top and bottom three rows are skipped
    // entirely. At 81 x 33 this checks columns 3 to 68 of rows 3 to 29.
    for (int x = 3; x < shown - 3 && y >= 3 && y < image.height - 3; ++x)
      ASSERT_NE(image.pixel(x, y), key) << x << ", " << y;
    for (int x = shown; x < image.width; ++x) ASSERT_EQ(image.pixel(x, y), key) << x << ", " << y;
  }
}

TEST(PictureCatalogue, IconUsesAtMostSixteenColours) {
  const tk::Image image = decodeSlot("Icon");
  std::vector<std::uint32_t> colours = image.frames[0].pixels;
  std::sort(colours.begin(), colours.end());
  // std::unique drops only adjacent repeats, hence the sort before it. Whole 32-bit values are
  // compared, so pixels differing in alpha alone count as two colours.
  const auto distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
  EXPECT_LE(distinct, 16);
  EXPECT_GE(distinct, 8);  // a drawing, not a flat square
}

TEST(PictureCatalogue, ArrowAndDecorationAreSeeThroughAroundTheirShapes) {
  for (const char* slot : {"Imagepil", "imageanim"}) {
    const tk::Image image = decodeSlot(slot);
    const auto& last = image.frames.back().pixels;
    const auto clear = std::count_if(last.begin(), last.end(), [](std::uint32_t p) { return p >> 24 == 0; });
    // The top byte is alpha, and 0 there means fully transparent. For the 200 x 200 decoration,
    // more than 8000 of the last frame's 40000 pixels must be clear, but not all of them, or
    // nothing would be drawn.
    EXPECT_GT(clear, static_cast<long>(last.size() / 5)) << slot;
    EXPECT_LT(clear, static_cast<long>(last.size())) << slot;
  }
}

}  // namespace

// Paints the real main window with the game's own pictures and fonts into a bitmap and checks
// the pixels where a drawing rule shows.
#include <gtest/gtest.h>

#include "platform/fontconfig/FontconfigFiles.h"
#include "render/EmbeddedPictures.h"
#include "render/FreeTypeGlyphs.h"
#include "render/Painter.h"
#include "render/ScaledText.h"
#include "tests/render/KeptScreens.h"
#include "tests/support/ProgramHarness.h"
#include "toolkit/EditField.h"
#include "toolkit/ListBox.h"

namespace {

using testing_support::ProgramHarness;

class Render : public ::testing::Test {
 protected:
  render::EmbeddedPictures pictures;
  render::FreeTypeGlyphs glyphs{plat::fontFilesFor};
  render::ScaledText fonts{glyphs};
  render::Painter painter{fonts};
  ProgramHarness h{5};
  render::Bitmap screen{1024, 768};

  void SetUp() override {
    h.program.reset();
    h.program = std::make_unique<app::Program>(app::ProgramServices{
        h.clock, h.errors, h.sound, h.random, [this](std::string_view s) { return pictures(s); }, h.dir});
    h.application().setTextMetrics(fonts);
    h.startToTitle();
  }
  // A failing check leaves a picture of the screen to look at.
  void TearDown() override { testing_support::keepScreen(screen.view(), testing_support::currentTestName()); }
  void render() { painter.paint(h.main(), screen.view(), {0, 0, 1024, 768}); }
  tk::Color at(int x, int y) { return colourOf(screen.at(x, y)); }
  static tk::Color colourOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb)};
  }
  // Counts the pixels of `image` drawn at its own size at `origin` that differ on screen.
  int differences(const tk::Image& image, tk::Point origin) {
    int bad = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (at(origin.x + x, origin.y + y) != colourOf(image.pixel(x, y))) ++bad;
    return bad;
  }
  tk::Point onScreen(const tk::Control& c) { return {c.windowRect().x, c.windowRect().y}; }
  // Whether the screen at (x, y) shows `image` stretched to `area`, allowing a pixel of rounding.
  bool showsStretched(const tk::Image& image, const tk::Rect& area, int x, int y) {
    const int sx = (x - area.x) * image.width / area.w, sy = (y - area.y) * image.height / area.h;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int ix = std::clamp(sx + dx, 0, image.width - 1), iy = std::clamp(sy + dy, 0, image.height - 1);
        if (at(x, y) == colourOf(image.pixel(ix, iy))) return true;
      }
    return false;
  }
  const tk::Image& faceOf(int p) { return *h.state().FaceTable[h.state().CardValue[p]].picture->image(); }
  // The pixels inside r on screen that are not `ground`.
  int inkIn(const tk::Rect& r, tk::Color ground) {
    int ink = 0;
    for (int y = r.y; y < r.bottom(); ++y)
      for (int x = r.x; x < r.right(); ++x) ink += at(x, y) != ground;
    return ink;
  }
  // Whether the screen at (x, y) shows the board's own cloth there: near its colour, and green
  // like it (dark navy card art is as near in plain distance).
  bool showsBoard(int x, int y) {
    const tk::Picture& board = *h.ui().Bakgrund2;
    const tk::Point b = onScreen(board);
    const tk::Color cloth = colourOf(board.image()->pixel(x - b.x, y - b.y)), seen = at(x, y);
    const int dr = seen.r - cloth.r, dg = seen.g - cloth.g, db = seen.b - cloth.b;
    return dr * dr + dg * dg + db * db < 40 * 40 && seen.g > seen.r && seen.g > seen.b;
  }
  bool coveredByAnotherCard(int p, int x, int y) {
    for (int q = 1; q <= 28; ++q)
      if (q != p && h.ui().cardPanel[q]->visible() && h.ui().cardPanel[q]->windowRect().contains({x, y})) return true;
    return false;
  }
};

// The ink of a text drawn by itself on black, where nothing can cut it.
int inkOfText(const render::ScaledText& fonts, const tk::Font& font, const std::string& text) {
  const tk::Point size = fonts.deviceMeasure(font, text);
  render::Bitmap black(size.x + 16, size.y, 0xff000000);
  fonts.draw(font, text, black.view(), {8, 0}, black.view().bounds());
  int ink = 0;
  for (std::uint32_t px : black.pixels()) ink += (px & 0xFFFFFF) != 0;
  return ink;
}

// Every line of the list shows whole: all of its ink lies inside the list box, at every rank.
TEST_F(Render, EveryHighScoreLineShowsWholeInsideTheList) {
  h.ui().HighPanel->show();
  tk::ListBox& list = *h.ui().HighList;
  const std::vector<std::string> defaults = list.items();
  std::vector<std::pair<std::size_t, std::string>> cases;
  for (std::size_t rank = 0; rank < 9; ++rank) cases.emplace_back(rank, defaults[rank]);
  for (std::size_t rank : {0u, 8u}) {
    cases.emplace_back(rank, "2 cards  5 errors  Wilhelmina");         // nine letters
    cases.emplace_back(rank, "7 cards 1000 errors  Zo\xEB \xE5ngst");  // as typed: single-byte text
    cases.emplace_back(rank, "7 cards 1000 errors  Wolfgangw");        // the longest line of a nine-letter name
  }
  for (const auto& [rank, line] : cases) {
    std::vector<std::string> items(9);
    items[rank] = line;
    list.setItems(items);
    render();
    const int expected = inkOfText(fonts, list.font(), line);
    ASSERT_GT(expected, 0) << line;
    EXPECT_EQ(inkIn(list.windowRect(), tk::colors::black), expected) << "rank " << rank + 1 << ": " << line;
  }
}

TEST_F(Render, ANameOfSixtyCharactersShowsItsEndAndTheCaretInsideTheField) {
  h.ui().HighPanel->show();
  h.ui().PanelOK->hide();
  tk::EditField& field = *h.ui().Hightext;
  field.setEnabled(true);
  h.main().setFocus(&field);
  const std::string name = "Bartholomew Fitzgerald-Oppenheimer of Upper Wickham on TyneW";
  ASSERT_EQ(name.size(), 60u);
  h.application().typeText(h.main(), name);
  render();
  const tk::Rect inner = field.windowRect().inset(2);
  const tk::Color ground = field.color(), ink = field.font().color;
  // The rightmost column with ink is the caret: a whole stroke of the text colour.
  int last = -1;
  for (int x = inner.x; x < inner.right(); ++x)
    if (inkIn({x, inner.y, 1, inner.h}, ground) > 0) last = x;
  ASSERT_GE(last, 0) << "nothing shows in the field";
  int stroke = 0;
  for (int y = inner.y; y < inner.bottom(); ++y) stroke += at(last, y) == ink;
  const int textHeight = fonts.measure(field.font(), name).y;
  EXPECT_EQ(stroke, std::min(textHeight, inner.h)) << "the caret at x " << last;
  EXPECT_GT(last, inner.right() - 8) << "the caret lies at the field's right end";
  EXPECT_GT(inkIn({last - 12, inner.y, 11, inner.h}, ground), 10) << "the name's last letter shows before the caret";
}

TEST_F(Render, TheMenuBarMarksOnePlayerTwoCardsAndMusicOnAtTheirPlaces) {
  render();
  for (const char* mark : {"ImageOnePlayer", "Imagec2", "ImageOnMusic", "Imagestart", "Imagehigh", "Imagequit"}) {
    const tk::Picture& p = h.ui().picture(mark);
    EXPECT_EQ(differences(*p.image(), onScreen(p)), 0) << mark;
  }
  // Beside a mark the plain menu bar shows.
  const tk::Picture& bar = *h.ui().Imagemeny;
  const tk::Point b = onScreen(bar);
  const tk::Picture& three = h.ui().picture("Imagec3");
  const tk::Point t = onScreen(three);
  EXPECT_EQ(at(t.x + 5, t.y + 8), colourOf(bar.image()->pixel(t.x + 5 - b.x, t.y + 8 - b.y)));
}

TEST_F(Render, AFaceDownCardCoversItsWholeSlot) {
  h.startGame(1, 2);
  render();
  const tk::Control& top = *h.ui().cardPanel[28];  // made last, so it lies on top
  EXPECT_EQ(differences(*h.ui().Back->image(), onScreen(top)), 0);
}

TEST_F(Render, ATurnedCardHasItsBevelsAndItsFaceTwoPixelsIn) {
  h.startGame(1, 2);
  h.clickCard(28);
  render();
  const tk::Rect r = h.ui().cardPanel[28]->windowRect();
  const tk::Color light = tk::colors::buttonHighlight, dark = tk::colors::buttonShadow;
  EXPECT_EQ(at(r.x, r.y + 50), light) << "outer raised: light left";
  EXPECT_EQ(at(r.x + 100, r.y), light) << "outer raised: light top";
  EXPECT_EQ(at(r.right() - 1, r.y + 50), dark) << "outer raised: dark right";
  EXPECT_EQ(at(r.x + 100, r.bottom() - 1), dark) << "outer raised: dark bottom";
  EXPECT_EQ(at(r.x + 1, r.y + 50), dark) << "inner lowered: dark left";
  EXPECT_EQ(at(r.right() - 2, r.y + 50), light) << "inner lowered: light right";
  const tk::Rect face{r.x + 2, r.y + 2, 196, 116};
  EXPECT_EQ(h.ui().cardImage[28]->windowRect(), face);
  int off = 0;
  for (int y = face.y; y < face.bottom(); y += 3)
    for (int x = face.x; x < face.right(); x += 3)
      if (!showsStretched(faceOf(28), face, x, y)) ++off;
  EXPECT_EQ(off, 0);
}

TEST_F(Render, AClickedCardLiesAboveTheCardsThatOverlapIt) {
  h.startGame(1, 2);
  const tk::Rect low = h.ui().cardPanel[2]->windowRect();  // made first: the lowest card
  const tk::Rect over = h.ui().cardPanel[4]->windowRect();
  const tk::Rect both = low.intersect(over);
  ASSERT_FALSE(both.empty());
  const int x = both.x + both.w / 2, y = both.y + both.h / 2;
  render();
  const tk::Image& back = *h.ui().Back->image();
  EXPECT_EQ(at(x, y), colourOf(back.pixel(x - over.x, y - over.y))) << "card 4 lies on card 2";
  h.clickCard(2);
  render();
  EXPECT_TRUE(showsStretched(faceOf(2), h.ui().cardImage[2]->windowRect(), x, y)) << "card 2 came to the front";
}

TEST_F(Render, OverlappingFaceDownCardsShowCardToTheirCornersAndNoBoard) {
  h.startGame(1, 2);
  render();
  const tk::Rect low = h.ui().cardPanel[2]->windowRect();  // the lowest card, under several others
  const tk::Image& back = *h.ui().Back->image();
  int board = 0, own = 0, wrong = 0;
  for (int y = low.y; y < low.bottom(); ++y)
    for (int x = low.x; x < low.right(); ++x) {
      if (showsBoard(x, y)) ++board;
      if (coveredByAnotherCard(2, x, y)) continue;
      ++own;
      if (at(x, y) != colourOf(back.pixel(x - low.x, y - low.y))) ++wrong;
    }
  EXPECT_EQ(board, 0) << "board colour inside the lower card or at the corners of the cards over it";
  EXPECT_GT(own, 2000) << "too little of the lower card shows to judge it";
  EXPECT_EQ(wrong, 0);
}

TEST_F(Render, ATurnedCardsPictureMeetsItsBevelsAllRound) {
  h.startGame(1, 2);
  h.clickCard(28);
  render();
  const tk::Rect face = h.ui().cardImage[28]->windowRect();
  int gaps = 0;
  for (int x = face.x; x < face.right(); ++x)
    for (int y : {face.y, face.bottom() - 1}) gaps += showsBoard(x, y) ? 1 : 0;
  for (int y = face.y; y < face.bottom(); ++y)
    for (int x : {face.x, face.right() - 1}) gaps += showsBoard(x, y) ? 1 : 0;
  EXPECT_EQ(gaps, 0) << "board colour between the face and its bevels";
}

}  // namespace

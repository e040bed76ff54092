/*
 * Drives a whole program from test code: it builds one on recorded services and a virtual clock,
 * then clicks and moves time on. Clicks name a control rather than a place: visiblePoint searches
 * for a pixel where that control is topmost, and clickControl fails the test if it finds none. The
 * game helpers read card values from the game state to choose what to click, and they reach
 * controls through the main window, so startToTitle comes before them.
 */
#include "tests/support/ProgramHarness.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace testing_support {
namespace {

// A new, empty folder under the system's temporary folder; on every system the tests run on.
std::filesystem::path newTemporaryFolder() {
  std::random_device entropy;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    std::filesystem::path dir = base / ("zandrevo-test-" + std::to_string(entropy()));
    // create_directory returns false when the folder already exists, so a name that is taken leads
    // to another draw; other failures throw and end the loop.
    if (std::filesystem::create_directory(dir)) return dir;
  }
}

}  // namespace

ProgramHarness::ProgramHarness(std::uint32_t seed, int w, int h) : random(seed), screenWidth(w), screenHeight(h) {
  // The folder is chosen before the program is built, because its path is handed over among the
  // services.
  dir = newTemporaryFolder();
  program = std::make_unique<app::Program>(app::ProgramServices{clock, errors, sound, random, pictures.source(), dir});
  application().screenSize = {w, h};
}

ProgramHarness::ProgramHarness(std::filesystem::path dataDir, std::uint32_t seed)
    : random(seed), dir(std::move(dataDir)), screenWidth(1024), screenHeight(768), ownsDir_(false) {
  program = std::make_unique<app::Program>(app::ProgramServices{clock, errors, sound, random, pictures.source(), dir});
  application().screenSize = {screenWidth, screenHeight};
}

ProgramHarness::~ProgramHarness() {
  // The program is destroyed while its folder still exists. The error_code form of remove_all then
  // keeps a failed removal from throwing out of the destructor.
  program.reset();
  std::error_code ec;
  if (ownsDir_) std::filesystem::remove_all(dir, ec);
}

void ProgramHarness::advance(int ms) { application().advanceTo(clock, clock.nowMs() + ms); }

void ProgramHarness::startToTitle() {
  program->start();
  advance(1000);  // the splash timer builds and shows the main window
  advance(100);   // the splash shows again
  advance(500);   // the title screen opens
  ASSERT_TRUE(program->mainWindow());
  ASSERT_FALSE(ui().New->enabled()) << "title screen not up";
}

void ProgramHarness::clickAt(tk::Point p) { application().click(main(), p); }

std::optional<tk::Point> ProgramHarness::visiblePoint(const tk::Control& c) {
  const tk::Rect r = c.windowRect();
  // A few likely places first, then every other pixel.
  for (int fy : {1, 2, 3})
    for (int fx : {1, 2, 3}) {
      // Quarter points, row by row: a control 80 by 40 at the window's origin is tried at (20,
      // 10), then (40, 10), and so on to (60, 30).
      const tk::Point p{r.x + r.w * fx / 4, r.y + r.h * fy / 4};
      if (main().controlAt(p) == &c) return p;
    }
  // A narrow strip left between covering controls is found here. One that shows only on skipped
  // pixels counts as covered.
  for (int y = r.y; y < r.bottom(); y += 2)
    for (int x = r.x; x < r.right(); x += 2)
      if (main().controlAt({x, y}) == &c) return tk::Point{x, y};
  return std::nullopt;
}

void ProgramHarness::clickControl(const tk::Control& c) {
  auto p = visiblePoint(c);
  ASSERT_TRUE(p) << c.name() << " cannot be clicked anywhere";
  clickAt(*p);
}

void ProgramHarness::clickCard(int p) { clickControl(*ui().cardImage[p]); }

void ProgramHarness::startGame(int gameTypeMenuChoice, int digit) {
  // A choice already marked is left alone: its mark covers its click target.
  static const char* targets[] = {"", "ImageOnePlayerTom", "Imageplayercomputertom", "Imageplayerplayertom"};
  // Both tables are indexed by the menu choice, 1 to 3; entry 0 only fills the place.
  static const char* marks[] = {"", "ImageOnePlayer", "Imageplayercomputer", "Imageplayerplayer"};
  if (!ui().picture(marks[gameTypeMenuChoice]).visible()) clickControl(ui().picture(targets[gameTypeMenuChoice]));
  // The click target for 2 is spelled with a small first letter, "imagec2tom", while 3 gives
  // "Imagec3tom"; the marks all begin with a capital.
  if (!ui().picture("Imagec" + std::to_string(digit)).visible())
    clickControl(ui().picture((digit == 2 ? "imagec" : "Imagec") + std::to_string(digit) + "tom"));
  clickControl(*ui().Imagestart);
}

std::vector<int> ProgramHarness::positionsOf(int v) {
  std::vector<int> out;
  for (int p = 1; p <= 28; ++p)
    if (state().CardValue[p] == v) out.push_back(p);
  return out;
}

}  // namespace testing_support

namespace testing_support {

int ProgramHarness::clickableSet() {
  for (int v = 1; v <= 14; ++v) {
    std::vector<int> cards = positionsOf(v);
    // The panel of the first card stands for the whole set: if it is hidden, the value is passed
    // over.
    if (cards.empty() || !ui().cardPanel[cards[0]]->visible()) continue;
    bool all = true;
    for (int p : cards) all = all && visiblePoint(*ui().cardImage[p]).has_value();
    if (all) return v;
  }
  return 0;
}

std::vector<int> ProgramHarness::setApart() {
  for (int v = 1; v <= 14; ++v) {
    const std::vector<int> cards = positionsOf(v);
    bool apart = !cards.empty() && ui().cardPanel[cards[0]]->visible();
    // Each card is checked against those before it, so every pair is compared once: for three
    // cards 1-0, 2-0 and 2-1.
    for (std::size_t i = 0; apart && i < cards.size(); ++i) {
      apart = visiblePoint(*ui().cardImage[cards[i]]).has_value();
      for (std::size_t j = 0; apart && j < i; ++j)
        apart = ui().cardPanel[cards[i]]->windowRect().intersect(ui().cardPanel[cards[j]]->windowRect()).empty();
    }
    if (apart) return cards;
  }
  return {};
}

void ProgramHarness::playOnePlayerGame(int digit, int wrongMoves) {
  startGame(1, digit);
  if (!ui().New->enabled()) return;  // no game started: startGame has said why
  for (int e = 0; e < wrongMoves; ++e) {
    std::vector<int> cards = positionsOf(1);
    // One card of value 2 replaces the last 1, so three cards per set give 1, 1, 2. The misses
    // come before any set is played, while both values are still on the board.
    cards.back() = positionsOf(2).front();
    for (int p : cards) clickCard(p);
    advance(2000);
  }
  // No game has more sets than cards: a set that stays after its turn ends the loop too.
  for (int turn = 0; turn < 28; ++turn) {
    const int v = clickableSet();
    if (v == 0) return;
    for (int p : positionsOf(v)) clickCard(p);
    advance(2000);
  }
}

}  // namespace testing_support

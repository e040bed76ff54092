// The title screen and the board, painted at f = 1, 1.40625 and 2, must be exactly the screens
// recorded in exact_screens.txt (a digest of their pixels each), so that a change to drawing that
// moves one pixel anywhere shows. The recorded screens were looked at; a failing screen is kept in
// test-artifacts/ to look at. When a change is meant to alter the screens, run the test with
// ZANDREVO_WRITE_EXACT_SCREENS=FILE, look at the screens it keeps, and put FILE in place of the
// record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/render/KeptScreens.h"
#include "tests/render/ScaledProgram.h"

namespace {

struct Screen {
  const char* name;
  int width, height;
  bool board;
};

// FNV-1a over the red, green and blue of every pixel, row by row.
std::uint64_t digestOf(const render::Bitmap& b) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint32_t px : b.pixels())
    for (int shift : {16, 8, 0}) {
      h ^= (px >> shift) & 0xff;
      h *= 1099511628211ull;
    }
  return h;
}

std::string keyOf(const Screen& s) {
  return std::string(s.name) + " " + std::to_string(s.width) + "x" + std::to_string(s.height);
}

std::map<std::string, std::string> recorded() {
  std::map<std::string, std::string> digests;
  std::ifstream in(ZANDREVO_EXACT_SCREENS);
  std::string name, size, digest;
  while (in >> name >> size >> digest) digests[name + " " + size] = digest;
  return digests;
}

class ExactScreen : public ::testing::TestWithParam<Screen>, protected testing_support::ScaledProgram {
 protected:
  ExactScreen() : ScaledProgram(GetParam().width, GetParam().height, 11) {}
};

TEST_P(ExactScreen, IsTheRecordedScreen) {
  const Screen& s = GetParam();
  h.advance(1234);  // the title animation some way into its cycle
  if (s.board) {
    h.startGame(1, 3);
    h.clickCard(17);  // a face inside its bevels, over the cards it lies on
    h.clickCard(2);   // and the lowest card brought to the front
  }
  render::Bitmap screen(s.width, s.height);
  painter->paint(h.main(), screen.view(), screen.view().bounds());
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(digestOf(screen)));
  if (const char* out = std::getenv("ZANDREVO_WRITE_EXACT_SCREENS")) {
    std::ofstream(out, std::ios::app) << keyOf(s) << " " << digest << "\n";
    testing_support::keepScreen(screen.view(), "exact-" + testing_support::currentTestName(), true);
    return;
  }
  const auto digests = recorded();
  const auto it = digests.find(keyOf(s));
  ASSERT_NE(it, digests.end()) << "no screen recorded for " << keyOf(s);
  EXPECT_EQ(it->second, digest) << keyOf(s) << " differs from the recorded screen";
  testing_support::keepScreen(screen.view(), "exact-" + testing_support::currentTestName());
}

INSTANTIATE_TEST_SUITE_P(Scales, ExactScreen,
                         ::testing::Values(Screen{"title", 1024, 768, false}, Screen{"board", 1024, 768, true},
                                           Screen{"title", 1920, 1080, false}, Screen{"board", 1920, 1080, true},
                                           Screen{"title", 2048, 1536, false}, Screen{"board", 2048, 1536, true}),
                         [](const auto& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace

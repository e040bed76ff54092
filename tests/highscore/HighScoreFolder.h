#pragma once
// A fresh folder for the high-score file, with the few helpers the file tests share.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "highscore/HighScoreFile.h"
#include "highscore/PosixFileSystem.h"
#include "tests/support/ProgramHarness.h"
#include "toolkit/Keys.h"
#include "view/PlaceholderLines.h"

namespace testing_support {

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.flush()) << p;
}

// Nine entries of `cards` cards and 0..8 wrong moves, with texts "prefix 1" .. "prefix 9".
inline highscore::StoredList listOf(int cards, const std::string& prefix) {
  highscore::StoredList list;
  for (int k = 0; k < highscore::ranks; ++k) {
    list.table.entries[k] = {cards, k};
    list.lines.push_back(prefix + " " + std::to_string(k + 1));
  }
  return list;
}

// The rows of a list as results a game has entered.
inline std::vector<highscore::NamedResult> entriesOf(const highscore::StoredList& list) {
  std::vector<highscore::NamedResult> entries;
  for (int k = 0; k < highscore::ranks; ++k) entries.push_back({list.table.entries[k], list.lines[k]});
  return entries;
}

// Saves `list` as a game that entered all of its rows, so that it replaces a worse list.
inline void saveList(highscore::HighScoreFile& file, highscore::StoredList list) {
  const auto entries = entriesOf(list);
  file.save(list, entries);
}
inline void saveList(highscore::HighScoreFile&& file, highscore::StoredList list) { saveList(file, std::move(list)); }

// Plays a One Player game of 7 cards per set without a wrong move and enters the name.
inline void playAndEnterName(ProgramHarness& h, const std::string& name) {
  h.playOnePlayerGame(7, 0);
  ASSERT_TRUE(h.ui().Hightext->enabled()) << "no name entry";
  h.application().typeText(h.main(), name);
  h.application().keyDown(h.main(), tk::keys::Enter);
}

class HighScoreFolder : public ::testing::Test {
 protected:
  std::filesystem::path dir = [] {
    char pattern[] = "/tmp/zandrevo-file-XXXXXX";
    return std::filesystem::path(mkdtemp(pattern));
  }();
  std::ostringstream diagnostics;
  ~HighScoreFolder() override { std::filesystem::remove_all(dir); }

  std::filesystem::path qwe() const { return dir / "zandrevo.qwe"; }
  std::filesystem::path temp() const { return dir / "zandrevo.$$$"; }
  highscore::HighScoreFile file() {
    return highscore::HighScoreFile(dir, std::make_unique<highscore::PosixFileSystem>(), diagnostics);
  }
};

}  // namespace testing_support

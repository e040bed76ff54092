#pragma once
// "zandrevo.qwe": 27 lines ended by CR LF, the 18 numbers of the table then the nine list texts.
// Saving writes "zandrevo.$$$" first and renames it over the old file only when it is complete.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "highscore/HighScoreTable.h"

namespace highscore {

inline constexpr const char* fileName = "zandrevo.qwe";
inline constexpr const char* tempFileName = "zandrevo.$$$";

struct StoredList {
  HighScoreTable table;
  std::vector<std::string> lines;  // nine texts, rank 1 first
};

// Nothing when the file cannot be opened, or when one of its first 18 lines is not a number:
// the caller then keeps the default list.
std::optional<StoredList> loadHighScoreFile(const std::filesystem::path& dir);

// Throws std::runtime_error when the new file cannot be written; the old file is then untouched.
void saveHighScoreFile(const std::filesystem::path& dir, const StoredList& list);

// The 27 lines of the file as bytes.
std::string formatHighScoreFile(const StoredList& list);

}  // namespace highscore

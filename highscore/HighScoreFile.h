#pragma once
// "zandrevo.qwe": 27 lines ended by CR LF, the 18 numbers of the table then the nine list texts.
// Saving writes "zandrevo.$$$" completely, puts it on the disk, then renames it over the old
// file, so that at every moment one complete list is there under the real name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "highscore/FileSystem.h"
#include "highscore/HighScoreTable.h"

namespace highscore {

inline constexpr const char* fileName = "zandrevo.qwe";
inline constexpr const char* tempFileName = "zandrevo.$$$";

struct StoredList {
  HighScoreTable table;
  std::vector<std::string> lines;  // nine texts, rank 1 first
  friend bool operator==(const StoredList&, const StoredList&) = default;
};

// The list a file holds; nothing when one of its first 18 lines is not a decimal number or the
// file ends before line 18. Missing text lines are empty; control characters in the texts are
// dropped, so that a text can never split its line.
std::optional<StoredList> parseHighScoreFile(std::string_view bytes);

// Nothing when the file cannot be read or does not parse: the caller then keeps the default list.
std::optional<StoredList> loadHighScoreFile(const std::filesystem::path& dir);

// The 27 lines of the file as bytes.
std::string formatHighScoreFile(const StoredList& list);

// Throws std::runtime_error, with the system's reason, when "zandrevo.$$$" cannot be created or
// written; the old file is then untouched. A failed rename leaves the old file and the new
// contents in "zandrevo.$$$" and is not reported.
void saveHighScoreFile(FileSystem& files, const std::filesystem::path& dir, const StoredList& list);
// The same through the system's own files.
void saveHighScoreFile(const std::filesystem::path& dir, const StoredList& list);

}  // namespace highscore

#pragma once
// The bytes of "zandrevo.qwe": 27 lines, the 18 numbers of the table then the nine list texts.
// Written with CR LF after every line; read with any of CR LF, LF or CR, past a UTF-8 byte-order
// mark, taking each number as the runtime's integer conversion does (leading blanks, a sign).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "highscore/HighScoreTable.h"

namespace highscore {

inline constexpr int fileLines = 2 * ranks + ranks;

// A line is at most lineLimit bytes: a file with a longer one among its 27 holds no list, since
// reading it would drop the end of that line, or the lines below it. No more than the first
// readLimit bytes of a file are ever looked at, which holds 27 lines of the longest length whole.
inline constexpr std::size_t lineLimit = 4096;
inline constexpr std::size_t readLimit = 128 * 1024;
static_assert(fileLines * (lineLimit + 2) <= readLimit);

struct StoredList {
  HighScoreTable table;
  std::vector<std::string> lines;  // nine texts, rank 1 first
  friend bool operator==(const StoredList&, const StoredList&) = default;
};

// The list the first readLimit bytes hold; nothing when one of the first 18 lines is not a
// number, the bytes end before line 18, or one of the 27 lines passes lineLimit. Missing text
// lines are empty; control characters are dropped from the texts, so that a text can never split
// its line.
std::optional<StoredList> parseHighScoreFile(std::string_view bytes);

// A list text as the file stores it: without its control characters, cut to lineLimit bytes.
std::string storedText(std::string_view text);

// The 27 lines as bytes, each text as storedText() makes it, so that whatever is written reads
// back the same.
std::string formatHighScoreFile(const StoredList& list);

}  // namespace highscore

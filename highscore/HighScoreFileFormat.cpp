#include "highscore/HighScoreFileFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "toolkit/ControlCharacters.h"

namespace highscore {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct Line {
  std::string_view text;  // at most lineLimit bytes
  bool whole = true;      // false when the line was longer and cut
};

// Hands out lines one by one: each up to its CR LF, LF or CR; past the end, empty lines.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}
  Line next() {
    const std::size_t end = std::min(rest_.find_first_of("\r\n"), rest_.size());
    const std::string_view line = rest_.substr(0, end);
    std::size_t ending = end < rest_.size() ? 1 : 0;
    if (rest_.substr(end).starts_with("\r\n")) ending = 2;
    rest_.remove_prefix(end + ending);
    return {line.substr(0, lineLimit), line.size() <= lineLimit};
  }

 private:
  std::string_view rest_;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, an optional sign, then decimal digits and nothing else, within 32 bits.
std::optional<std::int32_t> parseNumber(const Line& line) {
  if (!line.whole) return std::nullopt;
  std::string_view text = line.text;
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  const bool plus = text.starts_with('+');
  const std::string_view digits = plus || text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
  if (plus) text = digits;  // from_chars takes a minus sign only
  std::int32_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc()) return std::nullopt;
  return v;
}

}  // namespace

std::string storedText(std::string_view text) { return tk::withoutControlCharacters(text).substr(0, lineLimit); }

std::optional<StoredList> parseHighScoreFile(std::string_view bytes) {
  bytes = bytes.substr(0, readLimit);
  if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
  LineReader lines(bytes);
  StoredList list;
  for (Result& r : list.table.entries) {
    const auto cards = parseNumber(lines.next());
    const auto errors = parseNumber(lines.next());
    if (!cards || !errors) return std::nullopt;
    r = {*cards, *errors};
  }
  for (int k = 0; k < ranks; ++k) {
    const Line line = lines.next();
    if (!line.whole) return std::nullopt;
    list.lines.push_back(storedText(line.text));
  }
  return list;
}

std::string formatHighScoreFile(const StoredList& list) {
  std::string out;
  for (const Result& r : list.table.entries)
    out += std::to_string(r.cards) + "\r\n" + std::to_string(r.errors) + "\r\n";
  for (int k = 0; k < ranks; ++k)
    out += (k < static_cast<int>(list.lines.size()) ? storedText(list.lines[k]) : "") + "\r\n";
  return out;
}

}  // namespace highscore

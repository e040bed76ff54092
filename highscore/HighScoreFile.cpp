#include "highscore/HighScoreFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace highscore {
namespace {

// A line up to its CR LF (or LF); past the end of the file, empty lines.
std::string readLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return {};
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::int32_t> parseInt(const std::string& text) {
  std::int32_t v = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return v;
}

}  // namespace

std::optional<StoredList> loadHighScoreFile(const std::filesystem::path& dir) {
  std::ifstream in(dir / fileName, std::ios::binary);
  if (!in) return std::nullopt;
  StoredList list;
  for (Result& r : list.table.entries) {
    auto cards = parseInt(readLine(in));
    auto errors = parseInt(readLine(in));
    if (!cards || !errors) return std::nullopt;
    r = {*cards, *errors};
  }
  for (int k = 0; k < ranks; ++k) list.lines.push_back(readLine(in));
  return list;
}

std::string formatHighScoreFile(const StoredList& list) {
  std::string out;
  for (const Result& r : list.table.entries) out += std::to_string(r.cards) + "\r\n" + std::to_string(r.errors) + "\r\n";
  for (int k = 0; k < ranks; ++k) out += (k < static_cast<int>(list.lines.size()) ? list.lines[k] : "") + "\r\n";
  return out;
}

void saveHighScoreFile(const std::filesystem::path& dir, const StoredList& list) {
  const std::filesystem::path temp = dir / tempFileName;
  const std::string bytes = formatHighScoreFile(list);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(std::string("Cannot create file ") + tempFileName);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw std::runtime_error(std::string("Cannot write file ") + tempFileName);
    }
  }
  // Renaming over the old file replaces it in one step, so a complete list is always on disk.
  std::error_code ec;
  std::filesystem::rename(temp, dir / fileName, ec);
}

}  // namespace highscore

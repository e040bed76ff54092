#include "highscore/HighScoreFile.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "highscore/PosixFileSystem.h"
#include "toolkit/ControlCharacters.h"

namespace highscore {
namespace {

// Hands out a file's lines one by one: each up to its LF, without the CR before it; past the
// end of the file, empty lines.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}
  std::string_view next() {
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view rest_;
};

std::optional<std::int32_t> parseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::runtime_error saveError(const char* what, const std::error_code& reason) {
  return std::runtime_error(std::string(what) + " " + tempFileName + ": " + reason.message());
}

}  // namespace

std::optional<StoredList> parseHighScoreFile(std::string_view bytes) {
  LineReader lines(bytes);
  StoredList list;
  for (Result& r : list.table.entries) {
    const auto cards = parseInt(lines.next());
    const auto errors = parseInt(lines.next());
    if (!cards || !errors) return std::nullopt;
    r = {*cards, *errors};
  }
  for (int k = 0; k < ranks; ++k) list.lines.push_back(tk::withoutControlCharacters(lines.next()));
  return list;
}

std::optional<StoredList> loadHighScoreFile(const std::filesystem::path& dir) {
  std::ifstream in(dir / fileName, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return parseHighScoreFile(bytes);
}

std::string formatHighScoreFile(const StoredList& list) {
  std::string out;
  for (const Result& r : list.table.entries)
    out += std::to_string(r.cards) + "\r\n" + std::to_string(r.errors) + "\r\n";
  for (int k = 0; k < ranks; ++k)
    out += (k < static_cast<int>(list.lines.size()) ? tk::withoutControlCharacters(list.lines[k]) : "") + "\r\n";
  return out;
}

void saveHighScoreFile(FileSystem& files, const std::filesystem::path& dir, const StoredList& list) {
  const std::filesystem::path temp = dir / tempFileName;
  const std::string bytes = formatHighScoreFile(list);
  std::error_code error;
  std::unique_ptr<OutputFile> out = files.create(temp, error);
  if (!out) throw saveError("Cannot create file", error);
  if (!(error = out->write(bytes)) && !(error = out->sync())) error = out->close();
  if (error) {
    out.reset();
    files.remove(temp);  // a half-written list is of no use
    throw saveError("Cannot write file", error);
  }
  // Renaming over the old file replaces it in one step. When the rename fails, the old list
  // stays and the new one waits in the temporary file; when the folder cannot be synced, the
  // new list is in place for this run all the same.
  if (files.rename(temp, dir / fileName)) return;
  files.syncFolder(dir);
}

void saveHighScoreFile(const std::filesystem::path& dir, const StoredList& list) {
  PosixFileSystem files;
  saveHighScoreFile(files, dir, list);
}

}  // namespace highscore

#include "highscore/HighScoreFile.h"

#include <stdexcept>
#include <string>

namespace highscore {
namespace {

namespace fs = std::filesystem;

// Numbered names after the first: "zandrevo.qwe.damaged.1", "zandrevo.$$$.1", up to this.
constexpr int maxNumber = 999;

std::runtime_error saveError(const std::string& what, const std::error_code& reason) {
  return std::runtime_error(what + ": " + reason.message());
}

std::string numbered(const std::string& name, int number) {
  return number == 0 ? name : name + "." + std::to_string(number);
}

}  // namespace

std::optional<StoredList> HighScoreFile::load() {
  const FileRead found = files_->read(dir_ / fileName, readLimit);
  if (found.state != FileRead::State::Read) return std::nullopt;
  return parseHighScoreFile(found.bytes);
}

void HighScoreFile::save(StoredList& list, std::span<const NamedResult> entered) {
  const fs::path target = files_->saveTarget(dir_ / fileName);
  const fs::path folder = target.parent_path();
  const std::unique_ptr<FolderLock> lock = files_->lockFolder(folder);

  const FileRead now = files_->read(target, readLimit);
  std::string unread;  // why the file's names cannot be taken over, when it has some
  if (now.state == FileRead::State::Read) {
    if (std::optional<StoredList> stored = parseHighScoreFile(now.bytes))
      list = withEnteredResults(std::move(*stored), entered);
    else
      unread = "holds no high-score list";
  } else if (now.state == FileRead::State::Unreadable) {
    unread = "cannot be read (" + now.error.message() + ")";
  }
  std::optional<fs::perms> permissions = now.permissions;
  if (permissions) *permissions |= fs::perms::owner_read | fs::perms::owner_write;

  Temporary temp = createTemporary(folder, lock != nullptr, permissions);
  write(temp, formatHighScoreFile(list));
  if (!unread.empty()) {
    try {
      keepAside(target, unread);
    } catch (...) {
      files_->removeEntry(temp.path);
      throw;
    }
  }
  // Renaming over the old file replaces it in one step. When the rename fails, the old list
  // stays and the new one waits in the temporary file; when the folder cannot be synced, the
  // new list is in place for this run all the same.
  if (const std::error_code error = files_->rename(temp.path, target))
    throw saveError("Cannot rename file " + temp.path.filename().string() + " to " + fileName, error);
  files_->syncFolder(folder);
}

// Under the lock the temporary name is the game's own, and whatever stands there was left by a
// save that did not end: it is removed, never followed or read. Without the lock another game
// may be writing under any name, so each save takes a numbered name nobody has.
HighScoreFile::Temporary HighScoreFile::createTemporary(const fs::path& folder, bool locked,
                                                        std::optional<fs::perms> permissions) {
  if (locked) {
    const fs::path temp = folder / tempFileName;
    if (const std::error_code error = files_->removeEntry(temp)) {
      const bool folderThere = error == std::errc::is_a_directory;
      throw saveError(std::string(folderThere ? "Cannot create file " : "Cannot remove file ") + tempFileName, error);
    }
  }
  for (int number = locked ? 0 : 1;; ++number) {
    const fs::path temp = folder / numbered(tempFileName, number);
    std::error_code error;
    if (std::unique_ptr<OutputFile> file = files_->create(temp, permissions, error)) return {temp, std::move(file)};
    if (locked || error != std::errc::file_exists || number == maxNumber)
      throw saveError("Cannot create file " + temp.filename().string(), error);
  }
}

void HighScoreFile::write(Temporary& temp, const std::string& bytes) {
  std::error_code error = temp.file->write(bytes);
  if (!error) error = temp.file->sync();
  if (!error) error = temp.file->close();
  if (error) {
    temp.file.reset();
    files_->removeEntry(temp.path);  // a half-written list is of no use
    throw saveError("Cannot write file " + temp.path.filename().string(), error);
  }
}

// Renamed next to itself, never copied, so that keeping even a huge file costs nothing.
void HighScoreFile::keepAside(const fs::path& file, const std::string& why) {
  const std::string base = file.filename().string() + damagedSuffix;
  for (int number = 0;; ++number) {
    const fs::path kept = file.parent_path() / numbered(base, number);
    const std::error_code error = files_->moveAside(file, kept);
    if (!error) {
      const bool here = file.parent_path() == dir_;
      diagnostics_ << "zandrevo: " << fileName << ' ' << why << "; it is kept as "
                   << (here ? kept.filename().string() : kept.string()) << '\n';
      return;
    }
    if (error != std::errc::file_exists || number == maxNumber)
      throw saveError(std::string("Cannot rename file ") + fileName + " to " + kept.filename().string(), error);
  }
}

std::optional<StoredList> loadHighScoreFile(const fs::path& dir) { return HighScoreFile(dir).load(); }

}  // namespace highscore

#include "highscore/HighScoreFile.h"

#include <stdexcept>
#include <string>

namespace highscore {
namespace {

namespace fs = std::filesystem;

// Numbered names after the first: "zandrevo.qwe.damaged.1" up to this.
constexpr int maxDamagedNumber = 999;

std::runtime_error saveError(const char* what, const std::string& file, const std::error_code& reason) {
  return std::runtime_error(std::string(what) + " " + file + ": " + reason.message());
}

std::string damagedName(int number) {
  return number == 0 ? damagedFileName : std::string(damagedFileName) + "." + std::to_string(number);
}

}  // namespace

std::optional<StoredList> HighScoreFile::load() {
  damaged_.reset();
  std::optional<FileStart> start = files_->readStart(dir_ / fileName, readLimit);
  if (!start) return std::nullopt;
  std::optional<StoredList> list = parseHighScoreFile(start->bytes);
  if (!list) damaged_ = start->identity;
  return list;
}

void HighScoreFile::save(const StoredList& list) {
  const fs::path target = files_->saveTarget(dir_ / fileName);
  const fs::path folder = target.parent_path();
  const fs::path temp = folder / tempFileName;
  const std::string bytes = formatHighScoreFile(list);
  const std::unique_ptr<FolderLock> lock = files_->lockFolder(folder);
  const std::optional<ExistingFile> old = files_->existing(target);
  writeTemporary(temp, bytes, old ? std::optional(old->permissions) : std::nullopt);
  if (damaged_ && old && old->identity == *damaged_) {
    try {
      keepDamagedFileAside(target);
    } catch (...) {
      files_->remove(temp);
      throw;
    }
  }
  damaged_.reset();  // kept aside, or no longer there
  // Renaming over the old file replaces it in one step. When the rename fails, the old list
  // stays and the new one waits in the temporary file; when the folder cannot be synced, the
  // new list is in place for this run all the same.
  if (files_->rename(temp, target)) return;
  files_->syncFolder(folder);
}

void HighScoreFile::writeTemporary(const fs::path& temp, const std::string& bytes,
                                   std::optional<fs::perms> permissions) {
  std::error_code error;
  std::unique_ptr<OutputFile> out = files_->create(temp, permissions, error);
  if (!out) throw saveError("Cannot create file", tempFileName, error);
  if (!(error = out->write(bytes)) && !(error = out->sync())) error = out->close();
  if (error) {
    out.reset();
    files_->remove(temp);  // a half-written list is of no use
    throw saveError("Cannot write file", tempFileName, error);
  }
}

void HighScoreFile::keepDamagedFileAside(const fs::path& file) {
  for (int number = 0;; ++number) {
    const std::string name = damagedName(number);
    const std::error_code error = files_->keepAs(file, dir_ / name);
    if (!error) {
      diagnostics_ << "zandrevo: " << fileName << " holds no high-score list; it is kept as " << name << '\n';
      return;
    }
    if (error != std::errc::file_exists || number == maxDamagedNumber)
      throw saveError("Cannot create file", name, error);
  }
}

std::optional<StoredList> loadHighScoreFile(const fs::path& dir) { return HighScoreFile(dir).load(); }

}  // namespace highscore

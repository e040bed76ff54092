#pragma once
// The high-score file's operations on Windows, with wide-character names throughout: reads that
// open nothing but a file on a disk, saves under a LockFileEx lock on "zandrevo.lck" in their
// folder (Windows locks files, not folders; the lock goes with the handle and with the process),
// a written file flushed to the disk and put in the old one's place by MoveFileExW in one step,
// write-through, and hard links (or copies that never replace) to keep a file under a second name.
#include "highscore/FileSystem.h"

namespace highscore {

class WindowsFileSystem final : public FileSystem {
 public:
  std::optional<FileStart> readStart(const std::filesystem::path& file, std::size_t limit) override;
  std::filesystem::path saveTarget(const std::filesystem::path& file) override;
  std::optional<ExistingFile> existing(const std::filesystem::path& file) override;
  std::unique_ptr<FolderLock> lockFolder(const std::filesystem::path& folder) override;
  std::unique_ptr<OutputFile> create(const std::filesystem::path& file,
                                     std::optional<std::filesystem::perms> permissions,
                                     std::error_code& error) override;
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code syncFolder(const std::filesystem::path& folder) override;
  void remove(const std::filesystem::path& file) override;
  std::error_code keepAs(const std::filesystem::path& file, const std::filesystem::path& name) override;
};

}  // namespace highscore

#pragma once
// The high-score file's operations on Windows, with wide-character names throughout: reads that
// open nothing but a file on a disk, saves under a LockFileEx lock on "zandrevo.lck" in their
// folder (Windows locks files, not folders; the lock goes with the process), a written file
// flushed to the disk and renamed over the old one with MoveFileExW in one step, write-through,
// and a file kept aside by a rename that never replaces.
#include "highscore/FileSystem.h"

namespace highscore {

class WindowsFileSystem final : public FileSystem {
 public:
  FileRead read(const std::filesystem::path& file, std::size_t limit) override;
  std::filesystem::path saveTarget(const std::filesystem::path& file) override;
  std::unique_ptr<FolderLock> lockFolder(const std::filesystem::path& folder) override;
  std::error_code removeEntry(const std::filesystem::path& file) override;
  std::unique_ptr<OutputFile> create(const std::filesystem::path& file,
                                     std::optional<std::filesystem::perms> permissions,
                                     std::error_code& error) override;
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code moveAside(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code syncFolder(const std::filesystem::path& folder) override;
};

}  // namespace highscore

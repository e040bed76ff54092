#pragma once
// The high-score file's operations on a POSIX system: reads that never open a FIFO or a device,
// saves under an flock of their folder, fsync of the file and of the folder so that a rename
// survives a power cut, and hard links (or copies) to keep a file under a second name.
#include "highscore/FileSystem.h"

namespace highscore {

class PosixFileSystem final : public FileSystem {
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

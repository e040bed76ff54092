#pragma once
// The high-score file's operations on a POSIX system: reads that never open a FIFO or a device,
// saves under an flock of their folder, fsync of the file and of the folder so that a rename
// survives a power cut, and renameat2's no-replace move to keep a file aside.
#include "highscore/FileSystem.h"

namespace highscore {

class PosixFileSystem final : public FileSystem {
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

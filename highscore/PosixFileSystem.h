#pragma once
// The file operations of a save on a POSIX system: open, write, fsync, rename, and an fsync
// of the folder so that the rename itself survives a power cut.
#include "highscore/FileSystem.h"

namespace highscore {

class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<OutputFile> create(const std::filesystem::path& file, std::error_code& error) override;
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code syncFolder(const std::filesystem::path& folder) override;
  void remove(const std::filesystem::path& file) override;
};

}  // namespace highscore

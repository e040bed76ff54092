#pragma once
// The few file operations a save needs, behind an interface so that tests can make any one of
// them fail, or stop the process between them, and see what is left on disk.
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace highscore {

// A file open for writing; closed when it goes, if close() was not called.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes all of the bytes, or reports why not.
  virtual std::error_code write(std::string_view bytes) = 0;
  // Waits until the written bytes are on the disk.
  virtual std::error_code sync() = 0;
  virtual std::error_code close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates the file, or empties it when it exists. Null with `error` set when it cannot.
  virtual std::unique_ptr<OutputFile> create(const std::filesystem::path& file, std::error_code& error) = 0;
  // Puts `from` in the place of `to` in one step, replacing it.
  virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Waits until the folder's entries (a rename in it) are on the disk.
  virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
  // Removes the file if it can; there is nothing to do when it cannot.
  virtual void remove(const std::filesystem::path& file) = 0;
};

}  // namespace highscore

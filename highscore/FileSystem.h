#pragma once
// The file operations the high-score file needs, behind an interface so that tests can make any
// step of a save fail, or stop the process between two steps, and see what is left on disk.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace highscore {

// Which file a name stands for: two names of one file have the same identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// What a save needs to know of the file it replaces.
struct ExistingFile {
  FileIdentity identity;
  std::filesystem::perms permissions = std::filesystem::perms::none;
};

// The first bytes of a regular file.
struct FileStart {
  std::string bytes;
  FileIdentity identity;
};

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

// Held while one save runs in a folder; other games wait for it to go before they save there.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // At most `limit` bytes from the start of `file` (through its symbolic links) when it is a
  // regular file that can be read; nothing otherwise. Nothing else (a folder, a FIFO, a device)
  // is ever opened for reading, so this never waits for a writer.
  virtual std::optional<FileStart> readStart(const std::filesystem::path& file, std::size_t limit) = 0;

  // The path a save puts its list at: where the symbolic links of `file` lead when they end at a
  // regular file or at nothing yet; `file` itself when it is no link, or when its links end
  // somewhere a list must not go (a device, a folder) or never end.
  virtual std::filesystem::path saveTarget(const std::filesystem::path& file) = 0;

  // The regular file at `file`, through its symbolic links; nothing when there is none.
  virtual std::optional<ExistingFile> existing(const std::filesystem::path& file) = 0;

  // Waits until no other game saves in `folder`, then keeps them out until the lock goes.
  // Null where the folder cannot be locked: the save then goes on without.
  virtual std::unique_ptr<FolderLock> lockFolder(const std::filesystem::path& folder) = 0;

  // Creates the file, or empties it when it exists, with the permission bits given (those of a
  // new file when none are). Null with `error` set when it cannot.
  virtual std::unique_ptr<OutputFile> create(const std::filesystem::path& file,
                                             std::optional<std::filesystem::perms> permissions,
                                             std::error_code& error) = 0;

  // Puts `from` in the place of `to` in one step, replacing it.
  virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // Waits until the folder's entries (a rename in it) are on the disk.
  virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;

  // Removes the file if it can; there is nothing to do when it cannot.
  virtual void remove(const std::filesystem::path& file) = 0;

  // Gives the regular file `file` the further name `name`, whole: a second link to it where the
  // file system allows, a copy elsewhere. Never replaces a file: `file_exists` when `name` is taken.
  virtual std::error_code keepAs(const std::filesystem::path& file, const std::filesystem::path& name) = 0;
};

}  // namespace highscore

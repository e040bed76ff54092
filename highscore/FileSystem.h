#pragma once
// The file operations the high-score file needs, behind an interface: the POSIX one here, others
// for other systems, and test doubles that make any step fail or end the process between two.
//
// What every implementation must give, since the save's guarantees rest on it:
// - A reader of the file always finds one whole list: the new file takes the old one's place in
//   a single step (rename), never by a removal and then a rename, never by writing in place.
// - Nothing planted under a name the save writes is ever followed, opened or read.
// - No file is ever copied: a file kept aside gets a new name where it lies.
// - Errors are std::error_code values in the generic category where the system has a matching
//   errno value (no_such_file_or_directory, file_exists, is_a_directory, permission_denied, ...),
//   since their messages reach the player's error box.
// Paths are relative to the current folder or absolute; `folder` is a path's parent_path() and
// is empty for the current folder.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace highscore {

// What reading a file found.
struct FileRead {
  enum class State {
    Missing,     // nothing under the name for sure, or a link that leads nowhere
    NotAFile,    // a folder, FIFO, device or loop of links: nothing a list can be read from
    Unreadable,  // anything else that cannot be read now (no access, an I/O error, a failed look)
    Read,        // `bytes` holds the start of the file
  };
  State state = State::Missing;
  std::string bytes;                                  // Read: at most the limit's bytes
  std::optional<std::filesystem::perms> permissions;  // the file's bits, where they could be seen
  std::error_code error;                              // Unreadable: why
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

// Held while one game saves in a folder. While one game holds it, every other game asking for it
// waits; it is let go when the object goes, and also when the process holding it dies, so a game
// killed in a save never blocks the others.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // At most `limit` bytes from the start of `file` (through its symbolic links) when it is a
  // regular file. Nothing but a regular file is ever opened, so this never waits for a writer
  // (a FIFO) or reads a device. Never changes anything. A save writes over what is Missing or
  // NotAFile and keeps what is Unreadable aside first, so when in doubt, say Unreadable.
  virtual FileRead read(const std::filesystem::path& file, std::size_t limit) = 0;

  // The path a save puts its list at: where the symbolic links of `file` lead when they end at a
  // regular file or at nothing yet; `file` itself when it is no link, or when its links end
  // somewhere a list must not go (a device, a folder) or never end. `file` on systems without links.
  virtual std::filesystem::path saveTarget(const std::filesystem::path& file) = 0;

  // Waits until no other game holds the lock of `folder`, then holds it. Null where the folder
  // cannot be locked (the system keeps no locks there): the save then goes on without it, under
  // a temporary name no other game uses.
  virtual std::unique_ptr<FolderLock> lockFolder(const std::filesystem::path& folder) = 0;

  // Removes whatever stands under the name itself, without following it: a file, a link (never
  // what it leads to), a FIFO. A folder is left and gives `is_a_directory`; nothing under the
  // name is no error.
  virtual std::error_code removeEntry(const std::filesystem::path& file) = 0;

  // Creates a new file, only where nothing stands under the name (`file_exists` otherwise, also
  // for a link), with the permission bits given (those of a new file when none are) from before
  // its first byte. Null with `error` set when it cannot.
  virtual std::unique_ptr<OutputFile> create(const std::filesystem::path& file,
                                             std::optional<std::filesystem::perms> permissions,
                                             std::error_code& error) = 0;

  // Puts `from` in the place of `to` in one step, replacing what stood there: at every moment a
  // reader of `to` finds either the old file or the new one, whole.
  virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // Gives the file `from` the name `to` in the same folder, moving it, never copying it; never
  // replaces anything: `file_exists` when `to` is taken, and `from` is then left as it was.
  virtual std::error_code moveAside(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // Waits until the folder's entries (a rename in it) are on the disk.
  virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
};

}  // namespace highscore

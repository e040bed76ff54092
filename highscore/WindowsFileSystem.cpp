#include "highscore/WindowsFileSystem.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "highscore/SystemFileSystem.h"

namespace highscore {
namespace {

namespace fs = std::filesystem;

// The errors the game shows read as on every system: the generic ones where Windows has a match.
std::error_code errorOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT:
      return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_DIRECTORY:
      return std::make_error_code(std::errc::not_a_directory);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::make_error_code(std::errc::filename_too_long);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return std::make_error_code(std::errc::invalid_argument);
    case ERROR_NOT_SAME_DEVICE:
      return std::make_error_code(std::errc::cross_device_link);
    case ERROR_CANT_RESOLVE_FILENAME:
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return std::make_error_code(std::errc::not_enough_memory);
    default:
      return {static_cast<int>(code), std::system_category()};
  }
}

std::error_code lastError() { return errorOf(GetLastError()); }

// A name without a folder stands in the current one.
fs::path folderPath(const fs::path& folder) { return folder.empty() ? fs::path(L".") : folder; }

// An open handle, closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { close(); }

  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
  std::error_code close() {
    if (!valid()) return {};
    const BOOL closed = CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE));
    return closed ? std::error_code{} : lastError();
  }

 private:
  HANDLE h_;
};

// Windows keeps one permission of its own on a file: read-only.
fs::perms permissionsOf(DWORD attributes) {
  using fs::perms;
  const perms readable = perms::owner_read | perms::group_read | perms::others_read;
  const perms writable = perms::owner_write | perms::group_write | perms::others_write;
  return attributes & FILE_ATTRIBUTE_READONLY ? readable : readable | writable;
}

bool isFolder(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isNothingThere(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// What a failed look at or open of a file to read says about it.
FileRead failedLook(DWORD code) {
  FileRead found;
  if (isNothingThere(code)) return found;  // nothing there, or a link to nowhere
  found.state = code == ERROR_CANT_RESOLVE_FILENAME ? FileRead::State::NotAFile : FileRead::State::Unreadable;
  found.error = errorOf(code);
  return found;
}

// Takes the read-only mark off a file, which Windows, unlike POSIX systems, lets no file lose its
// name or be replaced with; true when it had one.
bool takeReadOnlyMark(const fs::path& file, DWORD attributes, std::error_code& error) {
  if (attributes == INVALID_FILE_ATTRIBUTES || isFolder(attributes) || !(attributes & FILE_ATTRIBUTE_READONLY))
    return false;
  if (!SetFileAttributesW(file.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) error = lastError();
  return !error;
}

class WindowsOutputFile final : public OutputFile {
 public:
  explicit WindowsOutputFile(HANDLE h) : file_(h) {}

  std::error_code write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr)) return lastError();
      if (written == 0) return std::make_error_code(std::errc::io_error);
      bytes.remove_prefix(written);
    }
    return {};
  }
  std::error_code sync() override { return FlushFileBuffers(file_.get()) ? std::error_code{} : lastError(); }
  std::error_code close() override { return file_.close(); }

 private:
  Handle file_;
};

// The lock is on the first byte of the lock file; closing the handle, or the end of the
// process, lets it go.
class WindowsFolderLock final : public FolderLock {
 public:
  explicit WindowsFolderLock(HANDLE h) : file_(h) {}

 private:
  Handle file_;
};

}  // namespace

std::unique_ptr<FileSystem> systemFileSystem() { return std::make_unique<WindowsFileSystem>(); }

FileRead WindowsFileSystem::read(const fs::path& file, std::size_t limit) {
  FileRead found;
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return failedLook(GetLastError());
  if (isFolder(attributes)) {
    found.state = FileRead::State::NotAFile;
    return found;
  }
  found.permissions = permissionsOf(attributes);
  // Other games may read, replace or rename the file meanwhile: a save is never kept waiting.
  Handle h(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid()) {
    const std::optional<fs::perms> permissions = found.permissions;
    found = failedLook(GetLastError());
    if (found.state != FileRead::State::Missing) found.permissions = permissions;
    return found;
  }
  // A name like CON or COM1 opens a device, never a list.
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(h.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(h.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    found.state = FileRead::State::NotAFile;
    return found;
  }
  found.bytes.resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(limit - got, 1u << 30));
    DWORD n = 0;
    if (!ReadFile(h.get(), found.bytes.data() + got, chunk, &n, nullptr)) {
      found.state = FileRead::State::Unreadable;
      found.error = lastError();
      found.bytes.clear();
      return found;
    }
    if (n == 0) break;
    got += n;
  }
  found.bytes.resize(got);
  found.bytes.shrink_to_fit();
  found.state = FileRead::State::Read;
  return found;
}

// Links on Windows need rights a player seldom has; a save replaces the name itself.
fs::path WindowsFileSystem::saveTarget(const fs::path& file) { return file; }

std::unique_ptr<FolderLock> WindowsFileSystem::lockFolder(const fs::path& folder) {
  const fs::path lockFile = folderPath(folder) / L"zandrevo.lck";
  Handle h(CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_HIDDEN, nullptr));
  if (!h.valid()) return nullptr;
  OVERLAPPED first{};
  // Waits until no other game holds it.
  if (!LockFileEx(h.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &first)) return nullptr;
  return std::make_unique<WindowsFolderLock>(h.release());
}

std::error_code WindowsFileSystem::removeEntry(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    return isNothingThere(code) ? std::error_code{} : errorOf(code);
  }
  // A link to a folder is itself a folder entry; removing it never touches what it leads to.
  if (isFolder(attributes) && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return RemoveDirectoryW(file.c_str()) || isNothingThere(GetLastError()) ? std::error_code{} : lastError();
  if (isFolder(attributes)) return std::make_error_code(std::errc::is_a_directory);
  std::error_code error;
  const bool wasReadOnly = takeReadOnlyMark(file, attributes, error);
  if (error) return error;
  if (DeleteFileW(file.c_str()) || isNothingThere(GetLastError())) return {};
  error = lastError();
  if (wasReadOnly) SetFileAttributesW(file.c_str(), attributes);  // what stays keeps its mark
  return error;
}

std::unique_ptr<OutputFile> WindowsFileSystem::create(const fs::path& file, std::optional<fs::perms> permissions,
                                                      std::error_code& error) {
  // CREATE_NEW: nothing that stands under the name, a link least of all, is ever opened.
  const bool readOnly = permissions && (*permissions & fs::perms::owner_write) == fs::perms::none;
  HANDLE h =
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                  (readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    error = lastError();
    return nullptr;
  }
  error.clear();
  return std::make_unique<WindowsOutputFile>(h);
}

std::error_code WindowsFileSystem::rename(const fs::path& from, const fs::path& to) {
  const DWORD attributes = GetFileAttributesW(to.c_str());
  std::error_code error;
  const bool wasReadOnly = takeReadOnlyMark(to, attributes, error);
  if (error) return error;
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  error = lastError();
  if (wasReadOnly) SetFileAttributesW(to.c_str(), attributes);  // the old file stays as it was
  return error;
}

std::error_code WindowsFileSystem::moveAside(const fs::path& from, const fs::path& to) {
  // Without MOVEFILE_REPLACE_EXISTING a taken name fails, and without MOVEFILE_COPY_ALLOWED
  // nothing is ever copied.
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? std::error_code{} : lastError();
}

// A rename with MOVEFILE_WRITE_THROUGH is on the disk when it returns; Windows has no flush of a
// folder's entries of its own.
std::error_code WindowsFileSystem::syncFolder(const fs::path&) { return {}; }

}  // namespace highscore

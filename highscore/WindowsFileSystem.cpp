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
  void reset(HANDLE h) {
    close();
    h_ = h;
  }
  std::error_code close() {
    if (!valid()) return {};
    // The handle is gone even when closing reports an error, so it is never closed twice.
    return CloseHandle(release()) ? std::error_code{} : lastError();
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

// A file on a disk open for reading, and what it is; other games may read, replace or rename it
// meanwhile. A name like CON or COM1 opens a device, never a file: nothing then.
std::optional<BY_HANDLE_FILE_INFORMATION> openFileForReading(const fs::path& file, Handle& h) {
  if (isFolder(GetFileAttributesW(file.c_str()))) return std::nullopt;
  h.reset(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!h.valid() || GetFileType(h.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(h.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return info;
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

// Reads into `buffer` until it is full or the file ends; the number of bytes read, or nothing.
std::optional<std::size_t> readUpTo(HANDLE h, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    DWORD n = 0;
    if (!ReadFile(h, buffer + got, static_cast<DWORD>(std::min<std::size_t>(size - got, 1u << 30)), &n, nullptr))
      return std::nullopt;
    if (n == 0) break;
    got += n;
  }
  return got;
}

std::error_code writeAll(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30)), &written,
                   nullptr))
      return lastError();
    if (written == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(written);
  }
  return {};
}

class WindowsOutputFile final : public OutputFile {
 public:
  explicit WindowsOutputFile(HANDLE h) : file_(h) {}

  std::error_code write(std::string_view bytes) override { return writeAll(file_.get(), bytes); }
  std::error_code sync() override { return FlushFileBuffers(file_.get()) ? std::error_code{} : lastError(); }
  std::error_code close() override { return file_.close(); }

 private:
  Handle file_;
};

// The lock is on the first byte of the lock file; it goes with the handle, or with the process.
class WindowsFolderLock final : public FolderLock {
 public:
  explicit WindowsFolderLock(HANDLE h) : file_(h) {}

 private:
  Handle file_;
};

// A copy that never replaces what stands under `to`, flushed to the disk before it counts.
std::error_code copyFile(const fs::path& from, const fs::path& to) {
  Handle in(INVALID_HANDLE_VALUE);
  if (!openFileForReading(from, in)) return std::make_error_code(std::errc::invalid_argument);
  Handle out(CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out.valid()) return lastError();
  std::error_code error;
  std::string buffer(64 * 1024, '\0');
  for (;;) {
    const auto n = readUpTo(in.get(), buffer.data(), buffer.size());
    if (!n) error = lastError();
    if (!n || *n == 0 || (error = writeAll(out.get(), {buffer.data(), *n}))) break;
  }
  if (!error && !FlushFileBuffers(out.get())) error = lastError();
  if (const std::error_code closed = out.close(); !error) error = closed;
  if (error) DeleteFileW(to.c_str());  // a part of the file is no copy of it
  return error;
}

}  // namespace

std::unique_ptr<FileSystem> systemFileSystem() { return std::make_unique<WindowsFileSystem>(); }

std::optional<FileStart> WindowsFileSystem::readStart(const fs::path& file, std::size_t limit) {
  Handle h(INVALID_HANDLE_VALUE);
  const auto info = openFileForReading(file, h);
  if (!info) return std::nullopt;
  FileStart start{std::string(limit, '\0'), identityOf(*info)};
  const auto got = readUpTo(h.get(), start.bytes.data(), limit);
  if (!got) return std::nullopt;
  start.bytes.resize(*got);
  return start;
}

// Links on Windows need rights a player seldom has: a save puts its list under the name itself.
fs::path WindowsFileSystem::saveTarget(const fs::path& file) { return file; }

std::optional<ExistingFile> WindowsFileSystem::existing(const fs::path& file) {
  Handle h(INVALID_HANDLE_VALUE);
  const auto info = openFileForReading(file, h);
  if (!info) return std::nullopt;
  return ExistingFile{identityOf(*info), permissionsOf(info->dwFileAttributes)};
}

std::unique_ptr<FolderLock> WindowsFileSystem::lockFolder(const fs::path& folder) {
  const fs::path lockFile = folderPath(folder) / L"zandrevo.lck";
  Handle h(CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_HIDDEN, nullptr));
  if (!h.valid()) return nullptr;
  OVERLAPPED firstByte{};
  // Waits until no other game holds it.
  if (!LockFileEx(h.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &firstByte)) return nullptr;
  return std::make_unique<WindowsFolderLock>(h.release());
}

std::unique_ptr<OutputFile> WindowsFileSystem::create(const fs::path& file, std::optional<fs::perms> permissions,
                                                      std::error_code& error) {
  // A file marked read-only cannot be emptied; the mark is given again below.
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && !isFolder(attributes) && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW(file.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  // FILE_FLAG_OPEN_REPARSE_POINT: a link planted under the temporary name is never written through.
  const bool readOnly = permissions && (*permissions & fs::perms::owner_write) == fs::perms::none;
  HANDLE h =
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                  (readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    error = lastError();
    return nullptr;
  }
  error.clear();
  return std::make_unique<WindowsOutputFile>(h);
}

std::error_code WindowsFileSystem::rename(const fs::path& from, const fs::path& to) {
  // Windows refuses to replace a file marked read-only, POSIX systems do not: the mark goes.
  const DWORD attributes = GetFileAttributesW(to.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && !isFolder(attributes) && (attributes & FILE_ATTRIBUTE_READONLY))
    SetFileAttributesW(to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? std::error_code{}
                                                                                                   : lastError();
}

// A rename with MOVEFILE_WRITE_THROUGH is on the disk when it returns; Windows has no flush of a
// folder's entries of its own.
std::error_code WindowsFileSystem::syncFolder(const fs::path&) { return {}; }

void WindowsFileSystem::remove(const fs::path& file) { DeleteFileW(file.c_str()); }

std::error_code WindowsFileSystem::keepAs(const fs::path& file, const fs::path& name) {
  if (CreateHardLinkW(name.c_str(), file.c_str(), nullptr)) return {};
  const DWORD code = GetLastError();
  if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return errorOf(code);
  // No second link here (FAT, a network share): a copy, made as exclusively.
  return copyFile(file, name);
}

}  // namespace highscore

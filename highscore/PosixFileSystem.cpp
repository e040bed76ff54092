#include "highscore/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "highscore/SystemFileSystem.h"

namespace highscore {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::generic_category()}; }
std::error_code errorOf(std::errc e) { return std::make_error_code(e); }

const char* folderName(const fs::path& folder) { return folder.empty() ? "." : folder.c_str(); }

fs::perms permissionsOf(const struct stat& st) { return static_cast<fs::perms>(st.st_mode) & fs::perms::all; }

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  std::error_code close() {
    if (fd_ < 0) return {};
    const int result = ::close(fd_);
    fd_ = -1;
    // The descriptor is gone even when close reports an error, so it is never closed twice.
    return result == 0 ? std::error_code{} : lastError();
  }

 private:
  int fd_;
};

std::error_code writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// Reads into `buffer` until it is full or the file ends; the number of bytes read, or -1.
ssize_t readUpTo(int fd, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

// What a failed stat or open of a file to read says about it.
FileRead failedLook() {
  FileRead found;
  if (errno == ENOENT || errno == ENOTDIR) return found;  // nothing there, or a link to nowhere
  found.state = errno == ELOOP ? FileRead::State::NotAFile : FileRead::State::Unreadable;
  found.error = lastError();
  return found;
}

class PosixOutputFile final : public OutputFile {
 public:
  explicit PosixOutputFile(int fd) : fd_(fd) {}

  std::error_code write(std::string_view bytes) override { return writeAll(fd_.get(), bytes); }
  std::error_code sync() override { return ::fsync(fd_.get()) == 0 ? std::error_code{} : lastError(); }
  std::error_code close() override { return fd_.close(); }

 private:
  Descriptor fd_;
};

// The flock goes with the folder's descriptor, and with the process.
class PosixFolderLock final : public FolderLock {
 public:
  explicit PosixFolderLock(int fd) : fd_(fd) {}

 private:
  Descriptor fd_;
};

// Where the file system has no renameat2: a second link, then the first one goes; where it has
// no links either, a rename after a look, which the folder lock keeps other games out of.
std::error_code moveWithoutRenameAt2(const fs::path& from, const fs::path& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? std::error_code{} : lastError();
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) return lastError();
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return errorOf(std::errc::file_exists);
  if (errno != ENOENT) return lastError();
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
}

}  // namespace

std::unique_ptr<FileSystem> systemFileSystem() { return std::make_unique<PosixFileSystem>(); }

FileRead PosixFileSystem::read(const fs::path& file, std::size_t limit) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return failedLook();
  FileRead found;
  if (!S_ISREG(st.st_mode)) {
    found.state = FileRead::State::NotAFile;
    return found;
  }
  // O_NONBLOCK: should the name turn into a FIFO between the look and the open, the open still
  // returns at once, and fstat refuses it.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    found = failedLook();
    found.permissions = permissionsOf(st);
    return found;
  }
  if (::fstat(fd.get(), &st) != 0) return failedLook();
  found.permissions = permissionsOf(st);
  if (!S_ISREG(st.st_mode)) {
    found.state = FileRead::State::NotAFile;
    return found;
  }
  found.bytes.resize(limit);
  const ssize_t got = readUpTo(fd.get(), found.bytes.data(), limit);
  if (got < 0) {
    found.state = FileRead::State::Unreadable;
    found.error = lastError();
    found.bytes.clear();
    return found;
  }
  found.bytes.resize(static_cast<std::size_t>(got));
  found.bytes.shrink_to_fit();
  found.state = FileRead::State::Read;
  return found;
}

fs::path PosixFileSystem::saveTarget(const fs::path& file) {
  constexpr int maxLinks = 40;  // the system's own limit when it follows links
  fs::path at = file;
  for (int hop = 0; hop <= maxLinks; ++hop) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(at, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::regular) return at;
    if (error || type != fs::file_type::symlink) return file;
    const fs::path to = fs::read_symlink(at, error);
    if (error) return file;
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  return file;
}

std::unique_ptr<FolderLock> PosixFileSystem::lockFolder(const fs::path& folder) {
  Descriptor fd(::open(folderName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return nullptr;
  int result = 0;
  while ((result = ::flock(fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (result != 0) return nullptr;
  return std::make_unique<PosixFolderLock>(fd.release());
}

std::error_code PosixFileSystem::removeEntry(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT ? std::error_code{} : lastError();
  if (S_ISDIR(st.st_mode)) return errorOf(std::errc::is_a_directory);
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return lastError();
  return {};
}

std::unique_ptr<OutputFile> PosixFileSystem::create(const fs::path& file, std::optional<fs::perms> permissions,
                                                    std::error_code& error) {
  // O_EXCL: nothing that stands under the name, a link least of all, is ever opened.
  Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!fd.valid()) {
    error = lastError();
    return nullptr;
  }
  // The bits are set before any byte is written, so a private list is never readable by others.
  if (permissions && ::fchmod(fd.get(), static_cast<mode_t>(*permissions & fs::perms::all)) != 0) {
    error = lastError();
    fd.close();
    ::unlink(file.c_str());
    return nullptr;
  }
  error.clear();
  return std::make_unique<PosixOutputFile>(fd.release());
}

std::error_code PosixFileSystem::rename(const fs::path& from, const fs::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
}

std::error_code PosixFileSystem::moveAside(const fs::path& from, const fs::path& to) {
// A C library without renameat2 (emscripten's) takes the other way at once.
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return lastError();
#endif
  return moveWithoutRenameAt2(from, to);
}

std::error_code PosixFileSystem::syncFolder(const fs::path& folder) {
  Descriptor fd(::open(folderName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return lastError();
  if (::fsync(fd.get()) != 0) return lastError();
  return fd.close();
}

}  // namespace highscore

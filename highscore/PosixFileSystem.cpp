#include "highscore/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "highscore/SystemFileSystem.h"

namespace highscore {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::generic_category()}; }

const char* folderName(const fs::path& folder) { return folder.empty() ? "." : folder.c_str(); }

FileIdentity identityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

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

// Opens a regular file for reading; -1 for anything else. O_NONBLOCK: should the name turn into
// a FIFO between the look and the open, the open still returns at once, and fstat refuses it.
int openRegularForReading(const fs::path& file, struct stat& st) {
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return fd.release();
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

// The flock goes with the folder's descriptor.
class PosixFolderLock final : public FolderLock {
 public:
  explicit PosixFolderLock(int fd) : fd_(fd) {}

 private:
  Descriptor fd_;
};

std::error_code copyFile(const fs::path& from, const fs::path& to) {
  Descriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!in.valid() || ::fstat(in.get(), &st) != 0) return lastError();
  if (!S_ISREG(st.st_mode)) return std::make_error_code(std::errc::invalid_argument);
  Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
  if (!out.valid()) return lastError();
  std::error_code error;
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const ssize_t n = readUpTo(in.get(), buffer.data(), buffer.size());
    if (n < 0) error = lastError();
    if (n <= 0 || (error = writeAll(out.get(), {buffer.data(), static_cast<std::size_t>(n)}))) break;
  }
  if (!error && ::fsync(out.get()) != 0) error = lastError();
  if (const std::error_code closed = out.close(); !error) error = closed;
  if (error) ::unlink(to.c_str());  // a part of the file is no copy of it
  return error;
}

}  // namespace

std::unique_ptr<FileSystem> systemFileSystem() { return std::make_unique<PosixFileSystem>(); }

std::optional<FileStart> PosixFileSystem::readStart(const fs::path& file, std::size_t limit) {
  struct stat st {};
  Descriptor fd(openRegularForReading(file, st));
  if (!fd.valid()) return std::nullopt;
  FileStart start{std::string(limit, '\0'), identityOf(st)};
  const ssize_t got = readUpTo(fd.get(), start.bytes.data(), limit);
  if (got < 0) return std::nullopt;
  start.bytes.resize(static_cast<std::size_t>(got));
  return start;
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

std::optional<ExistingFile> PosixFileSystem::existing(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return ExistingFile{identityOf(st), static_cast<fs::perms>(st.st_mode) & fs::perms::all};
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

std::unique_ptr<OutputFile> PosixFileSystem::create(const fs::path& file, std::optional<fs::perms> permissions,
                                                    std::error_code& error) {
  // O_NOFOLLOW: a link planted under the temporary name is never written through.
  Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  // The bits are set before any byte is written, so a private list is never readable by others.
  if (!fd.valid() || (permissions && ::fchmod(fd.get(), static_cast<mode_t>(*permissions & fs::perms::all)) != 0)) {
    error = lastError();
    return nullptr;
  }
  error.clear();
  return std::make_unique<PosixOutputFile>(fd.release());
}

std::error_code PosixFileSystem::rename(const fs::path& from, const fs::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
}

std::error_code PosixFileSystem::syncFolder(const fs::path& folder) {
  Descriptor fd(::open(folderName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return lastError();
  if (::fsync(fd.get()) != 0) return lastError();
  return fd.close();
}

void PosixFileSystem::remove(const fs::path& file) { ::unlink(file.c_str()); }

std::error_code PosixFileSystem::keepAs(const fs::path& file, const fs::path& name) {
  if (::link(file.c_str(), name.c_str()) == 0) return {};
  if (errno == EEXIST) return lastError();
  // No second link here (another file system, or one without links): a copy, made as exclusively.
  return copyFile(file, name);
}

}  // namespace highscore

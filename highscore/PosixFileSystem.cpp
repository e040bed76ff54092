#include "highscore/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace highscore {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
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

class PosixOutputFile final : public OutputFile {
 public:
  explicit PosixOutputFile(int fd) : fd_(fd) {}

  std::error_code write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return lastError();
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
  }
  std::error_code sync() override { return ::fsync(fd_.get()) == 0 ? std::error_code{} : lastError(); }
  std::error_code close() override { return fd_.close(); }

 private:
  Descriptor fd_;
};

}  // namespace

std::unique_ptr<OutputFile> PosixFileSystem::create(const std::filesystem::path& file, std::error_code& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = lastError();
    return nullptr;
  }
  error.clear();
  return std::make_unique<PosixOutputFile>(fd);
}

std::error_code PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
}

std::error_code PosixFileSystem::syncFolder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return lastError();
  if (::fsync(fd.get()) != 0) return lastError();
  return fd.close();
}

void PosixFileSystem::remove(const std::filesystem::path& file) { ::unlink(file.c_str()); }

}  // namespace highscore

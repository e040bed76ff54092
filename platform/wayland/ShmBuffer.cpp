/*
 * Sizes an anonymous file, maps it and has the compositor wrap the same memory as a buffer,
 * throwing at the first step that fails. The presenter marks the buffer busy on attaching it, and
 * a dispatched release event clears the mark. The listener holds the object's address, so the
 * object must not move.
 */
#include "platform/wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plat::wayland {
namespace {

// Must come straight after the failed call, while errno is still its own.
std::runtime_error systemFailure(const char* call) {
  return std::runtime_error(std::string(call) + " failed: " + std::strerror(errno));
}

// The file descriptor, closed when the pool holds the memory.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

const wl_buffer_listener ShmBuffer::kListener = {
    [](void* self, wl_buffer*) { static_cast<ShmBuffer*>(self)->busy_ = false; },
};

ShmBuffer::ShmBuffer(wl_shm* shm, int width, int height)
    : pitch_(width * 4), bytes_(static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height)) {
  if (width <= 0 || height <= 0) throw std::runtime_error("the window has no pixels");
  // The pool's size goes out as a signed 32-bit number; 1920 x 1080 needs 7680 * 1080 = 8294400
  // bytes.
  if (bytes_ > static_cast<std::size_t>(INT32_MAX)) throw std::runtime_error("the window is too large for a buffer");
  const Fd file{memfd_create("zandrevo-window", MFD_CLOEXEC)};
  if (file.fd < 0) throw systemFailure("memfd_create");
  // A new memfd is empty; growing it adds zero bytes, which the presenter's black buffer relies
  // on.
  if (ftruncate(file.fd, static_cast<off_t>(bytes_)) != 0) throw systemFailure("ftruncate");
  memory_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, file.fd, 0);
  if (memory_ == MAP_FAILED) {
    memory_ = nullptr;
    throw systemFailure("mmap");
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, file.fd, static_cast<std::int32_t>(bytes_));
  if (pool) {
    buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, pitch_, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory on the compositor's side.
    wl_shm_pool_destroy(pool);
  }
  // The destructor does not run when the constructor throws, so the buffer and the mapping are
  // released by hand.
  if (!buffer_ || wl_buffer_add_listener(buffer_, &kListener, this) != 0) {
    if (buffer_) wl_buffer_destroy(buffer_);
    munmap(memory_, bytes_);
    throw std::runtime_error("the compositor gave no buffer");
  }
}

ShmBuffer::~ShmBuffer() {
  wl_buffer_destroy(buffer_);
  munmap(memory_, bytes_);
}

}  // namespace plat::wayland

#pragma once
// One buffer of the window's pixels in memory shared with the compositor: its own memfd, mapped
// here, and the wl_buffer the compositor reads it through. The compositor's release tells when it
// may be drawn into again.
#include <wayland-client.h>

#include <cstdint>
#include <memory>

namespace plat::wayland {

class ShmBuffer {
 public:
  // An XRGB8888 buffer of `width` x `height` on `shm`. Throws, with the reason, when it cannot be made.
  ShmBuffer(wl_shm* shm, int width, int height);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* buffer() const { return buffer_; }
  std::uint8_t* pixels() const { return static_cast<std::uint8_t*>(memory_); }
  int pitch() const { return pitch_; }
  // Shown or about to be: the compositor may read it.
  bool busy() const { return busy_; }
  void attached() { busy_ = true; }

 private:
  static const wl_buffer_listener kListener;

  int pitch_;
  std::size_t bytes_;
  void* memory_ = nullptr;
  wl_buffer* buffer_ = nullptr;
  bool busy_ = false;
};

}  // namespace plat::wayland

// On Wayland: the window's pixels in buffers of shared memory the game attaches itself, on an
// event queue of its own so that SDL's is left alone. Only the areas that changed are copied into
// a buffer and named to the compositor as damage; nothing is drawn through GL. The buffers go to a
// surface of the game's own laid over SDL's: SDL names all of its surface as damage after every
// frame it sees shown, which would have the compositor draw the whole window each time. SDL's
// surface keeps a black buffer beneath, to be mapped and to take the pointer.
#include "platform/SharedMemoryPresenter.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BufferDamage.h"
#include "platform/SdlHandles.h"
#include "platform/wayland/ShmBuffer.h"

namespace plat {
namespace {

using wayland::ShmBuffer;

// Two buffers take turns; a third is made only when the compositor holds both.
constexpr int kFirstBuffers = 2;
constexpr int kMostBuffers = 3;
// How long a frame may wait for the compositor to give a buffer back.
constexpr int kLongestWaitMs = 20;

std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

// One owner type per Wayland object kind, each freed by its library call.
template <class T, auto destroy>
struct Destroyer {
  void operator()(T* p) const { destroy(p); }
};
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<T, destroy>>;

class SharedMemoryPresenter final : public Presenter {
 public:
  SharedMemoryPresenter(SDL_Window* window, wl_display* display, wl_surface* surface)
      : window_(window), display_(display), surface_(surface) {
    queue_.reset(wl_display_create_queue(display_));
    if (!queue_) throw failure("no event queue");
    displayOnQueue_.reset(wl_proxy_create_wrapper(display_));
    if (!displayOnQueue_) throw failure("no display wrapper");
    wl_proxy_set_queue(static_cast<wl_proxy*>(displayOnQueue_.get()), queue_.get());
    registry_.reset(wl_display_get_registry(static_cast<wl_display*>(displayOnQueue_.get())));
    if (!registry_ || wl_registry_add_listener(registry_.get(), &kRegistryListener, this) != 0)
      throw failure("no registry");
    if (wl_display_roundtrip_queue(display_, queue_.get()) < 0) throw connectionFailure();
    if (!shm_) throw failure("the compositor offers no shared memory");
    if (!compositor_ || !subcompositor_) throw failure("the compositor offers no subsurfaces");
    makeOwnSurface();
  }

  ~SharedMemoryPresenter() override {
    subsurface_.reset();
    own_.reset();
    buffers_.clear();
    beneath_.reset();
    // What was asked goes out before the queue's objects are gone.
    wl_display_flush(display_);
  }

  SDL_Surface* canvas() override {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // A scaled output: the buffer would have more pixels than the game draws.
    if (pw != w || ph != h) throw failure("the window's buffer is scaled");
    if (!canvas_ || canvas_->w != w || canvas_->h != h) makeBuffers(w, h);
    return canvas_.get();
  }

  void present(const std::vector<SDL_Rect>& changed) override {
    if (!canvas_) return;
    damage_->changed(changed);
    const int chosen = freeBuffer();
    // Everything stays owed to the buffers and the screen for the next frame.
    if (chosen < 0) return;
    ShmBuffer& b = *buffers_[static_cast<std::size_t>(chosen)];
    for (const SDL_Rect& r : damage_->takeForBuffer(chosen)) copyIn(r, b);
    if (beneathUnsent_) sendBeneath();
    wl_surface_attach(own_.get(), b.buffer(), 0, 0);
    for (const SDL_Rect& r : damage_->takeForScreen()) damage(own_.get(), r);
    wl_surface_commit(own_.get());
    b.attached();
    flush();
  }

  // SDL took its surface's buffer away as it showed the window; the game's surface kept its own.
  void shownAgain() override {
    if (!beneath_) return;
    sendBeneath();
    flush();
  }

 private:
  static void announced(void* self, wl_registry* registry, std::uint32_t name, const char* interface,
                        std::uint32_t version) {
    auto* p = static_cast<SharedMemoryPresenter*>(self);
    if (std::strcmp(interface, wl_shm_interface.name) == 0 && !p->shm_)
      p->shm_.reset(static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1)));
    else if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !p->compositor_)
      p->compositor_.reset(static_cast<wl_compositor*>(
          wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, kCompositorVersion))));
    else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0 && !p->subcompositor_)
      p->subcompositor_.reset(
          static_cast<wl_subcompositor*>(wl_registry_bind(registry, name, &wl_subcompositor_interface, 1)));
  }
  // The first with damage in buffer pixels.
  static constexpr std::uint32_t kCompositorVersion = 4;

  // The game's surface over SDL's, at its top-left corner, shown as soon as it is committed; the
  // pointer goes through it to SDL's.
  void makeOwnSurface() {
    own_.reset(wl_compositor_create_surface(compositor_.get()));
    if (!own_) throw failure("no surface");
    subsurface_.reset(wl_subcompositor_get_subsurface(subcompositor_.get(), own_.get(), surface_));
    if (!subsurface_) throw failure("no subsurface");
    wl_subsurface_set_desync(subsurface_.get());
    const Owned<wl_region, wl_region_destroy> none(wl_compositor_create_region(compositor_.get()));
    if (!none) throw failure("no region");
    wl_surface_set_input_region(own_.get(), none.get());
    flush();
  }

  void damage(wl_surface* surface, const SDL_Rect& r) const {
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
      wl_surface_damage_buffer(surface, r.x, r.y, r.w, r.h);
    else
      wl_surface_damage(surface, r.x, r.y, r.w, r.h);
  }

  // SDL's surface gets the black buffer of the window's size beneath the game's.
  void sendBeneath() {
    wl_surface_attach(surface_, beneath_->buffer(), 0, 0);
    damage(surface_, {0, 0, canvas_->w, canvas_->h});
    wl_surface_commit(surface_);
    beneathUnsent_ = false;
  }
  static constexpr wl_registry_listener kRegistryListener = {announced, [](void*, wl_registry*, std::uint32_t) {}};

  std::runtime_error connectionFailure() const {
    return failure(std::string("the connection to the compositor failed: ") +
                   std::strerror(wl_display_get_error(display_)));
  }

  // New buffers for a window of a new size: all of it goes to them and to the screen.
  void makeBuffers(int w, int h) {
    buffers_.clear();
    canvas_.reset();
    for (int i = 0; i < kFirstBuffers; ++i) buffers_.push_back(std::make_unique<ShmBuffer>(shm_.get(), w, h));
    // Never written: its memory reads as zero, black.
    beneath_ = std::make_unique<ShmBuffer>(shm_.get(), w, h);
    beneathUnsent_ = true;
    damage_.emplace(kFirstBuffers, SDL_Rect{0, 0, w, h});
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!canvas_) throw failure(std::string("no canvas: ") + SDL_GetError());
  }

  // A buffer the compositor does not hold, else -1: after the events already here, a new one
  // while there is room for it, then a short wait for a release.
  int freeBuffer() {
    if (wl_display_dispatch_queue_pending(display_, queue_.get()) < 0) throw connectionFailure();
    if (const int i = firstFree(); i >= 0) return i;
    if (static_cast<int>(buffers_.size()) < kMostBuffers) {
      buffers_.push_back(std::make_unique<ShmBuffer>(shm_.get(), canvas_->w, canvas_->h));
      damage_->addBuffer();
      return static_cast<int>(buffers_.size()) - 1;
    }
    const Uint64 until = SDL_GetTicks64() + kLongestWaitMs;
    for (Uint64 now = SDL_GetTicks64(); now < until; now = SDL_GetTicks64()) {
      readEvents(static_cast<int>(until - now));
      if (const int i = firstFree(); i >= 0) return i;
    }
    return -1;
  }

  int firstFree() const {
    for (std::size_t i = 0; i < buffers_.size(); ++i)
      if (!buffers_[i]->busy()) return static_cast<int>(i);
    return -1;
  }

  // Reads what the compositor sent within `ms` and handles this queue's part of it.
  void readEvents(int ms) {
    while (wl_display_prepare_read_queue(display_, queue_.get()) != 0)
      if (wl_display_dispatch_queue_pending(display_, queue_.get()) < 0) throw connectionFailure();
    flush();
    pollfd in{wl_display_get_fd(display_), POLLIN, 0};
    const int ready = poll(&in, 1, ms);
    if (ready > 0) {
      if (wl_display_read_events(display_) < 0) throw connectionFailure();
    } else {
      wl_display_cancel_read(display_);
      if (ready < 0 && errno != EINTR) throw failure(std::string("poll failed: ") + std::strerror(errno));
    }
    if (wl_display_dispatch_queue_pending(display_, queue_.get()) < 0) throw connectionFailure();
  }

  // A full socket sends the rest at the next flush, SDL's or this one's.
  void flush() {
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) throw connectionFailure();
  }

  void copyIn(const SDL_Rect& r, ShmBuffer& b) const {
    const auto* from = static_cast<const std::uint8_t*>(canvas_->pixels) + r.y * canvas_->pitch + r.x * 4;
    std::uint8_t* to = b.pixels() + r.y * b.pitch() + r.x * 4;
    for (int row = 0; row < r.h; ++row) std::memcpy(to + row * b.pitch(), from + row * canvas_->pitch, r.w * 4u);
  }

  SDL_Window* window_;
  wl_display* display_;
  wl_surface* surface_;
  Owned<wl_event_queue, wl_event_queue_destroy> queue_;
  Owned<void, wl_proxy_wrapper_destroy> displayOnQueue_;
  Owned<wl_registry, wl_registry_destroy> registry_;
  Owned<wl_shm, wl_shm_destroy> shm_;
  Owned<wl_compositor, wl_compositor_destroy> compositor_;
  Owned<wl_subcompositor, wl_subcompositor_destroy> subcompositor_;
  Owned<wl_surface, wl_surface_destroy> own_;
  Owned<wl_subsurface, wl_subsurface_destroy> subsurface_;
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;  // after the shm they come from, so they go first
  std::unique_ptr<ShmBuffer> beneath_;
  bool beneathUnsent_ = false;
  std::optional<BufferDamage> damage_;
  SurfacePtr canvas_;
};

}  // namespace

std::unique_ptr<Presenter> sharedMemoryPresenterFor(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
  if (!info.info.wl.display || !info.info.wl.surface) throw failure("SDL names no Wayland surface");
  return std::make_unique<SharedMemoryPresenter>(window, info.info.wl.display, info.info.wl.surface);
}

}  // namespace plat

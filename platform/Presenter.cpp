/*
 * Picks one of three ways to bring a window's pixels to the screen and hides the choice behind
 * canvas() and present(). The caller draws on the surface canvas() returns, then names the changed
 * areas to present(). Shared-memory buffers are wrapped so that an exception from either call
 * swaps in a renderer for good, and the call is then finished on that renderer. Errors of the
 * window surface or the renderer go to the caller as exceptions with SDL's own text.
 */
#include "platform/Presenter.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/SdlHandles.h"
#include "platform/SharedMemoryPresenter.h"

namespace plat {
namespace {

std::runtime_error failure(const char* what) {
  return std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

class WindowSurfacePresenter final : public Presenter {
 public:
  explicit WindowSurfacePresenter(SDL_Window* window) : window_(window) {}

  // Asks SDL anew each time, because a resize makes the earlier window surface invalid.
  SDL_Surface* canvas() override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) throw failure("cannot draw on the game's window");
    return surface;
  }

  void present(const std::vector<SDL_Rect>& changed) override {
    if (SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size())) != 0)
      throw failure("cannot show the game's window");
  }

 private:
  SDL_Window* window_;
};

// Keeps the pixels in a surface in main memory and copies changed areas to a texture, which the
// renderer then draws over the whole window.
class TexturePresenter final : public Presenter {
 public:
  TexturePresenter(SDL_Window* window, RendererPtr renderer) : window_(window), renderer_(std::move(renderer)) {}

  SDL_Surface* canvas() override {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A failure below leaves canvas_ null or at the old size, so the next call tries again.
    if (!canvas_ || canvas_->w != w || canvas_->h != h) {
      texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
      if (!texture_) throw failure("cannot draw on the game's window");
      canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
      if (!canvas_) throw failure("cannot draw on the game's window");
      uploadAll_ = true;
    }
    return canvas_.get();
  }

  void present(const std::vector<SDL_Rect>& changed) override {
    if (!canvas_) return;
    // A new texture holds nothing yet: the whole canvas goes up once.
    const SDL_Rect whole{0, 0, canvas_->w, canvas_->h};
    const std::vector<SDL_Rect> up = uploadAll_ ? std::vector<SDL_Rect>{whole} : changed;
    for (const SDL_Rect& r : up) {
      // Four bytes a pixel: with a pitch of 2560, an area at 10, 2 starts 2 * 2560 + 10 * 4 = 5160
      // bytes in.
      const auto* pixels = static_cast<const Uint8*>(canvas_->pixels) + r.y * canvas_->pitch + r.x * 4;
      if (SDL_UpdateTexture(texture_.get(), &r, pixels, canvas_->pitch) != 0)
        throw failure("cannot show the game's window");
    }
    // Cleared only once the uploads have worked; after an exception the whole canvas is still due.
    uploadAll_ = false;
    // The whole texture is drawn even for a small change, as a renderer's back buffer need not
    // keep its content after SDL_RenderPresent.
    if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr) != 0)
      throw failure("cannot show the game's window");
    SDL_RenderPresent(renderer_.get());
  }

 private:
  SDL_Window* window_;
  RendererPtr renderer_;
  TexturePtr texture_;  // declared after the renderer it belongs to, so it goes first
  SurfacePtr canvas_;
  bool uploadAll_ = true;
};

std::unique_ptr<Presenter> rendererPresenterFor(SDL_Window* window) {
  RendererPtr renderer(SDL_CreateRenderer(window, -1, 0));
  if (!renderer) throw failure("cannot draw on the game's window");
  return std::make_unique<TexturePresenter>(window, std::move(renderer));
}

void sayWhyRenderer(const std::exception& why) {
  std::fprintf(stderr, "zandrevo: drawing through a renderer: no shared-memory buffers for the window (%s)\n",
               why.what());
}

// Shared-memory buffers until they fail; then, with the reason said, a renderer that goes on
// from the pixels they showed.
class FallingBackPresenter final : public Presenter {
 public:
  FallingBackPresenter(SDL_Window* window, std::unique_ptr<Presenter> buffers)
      : window_(window), current_(std::move(buffers)) {}

  SDL_Surface* canvas() override {
    if (!fellBack_) {
      try {
        // Remembered so that fallBack can copy the pixels if the buffers fail later, in present()
        // for instance.
        return drawn_ = current_->canvas();
      } catch (const std::exception& why) {
        fallBack(why);
      }
    }
    return current_->canvas();
  }

  void present(const std::vector<SDL_Rect>& changed) override {
    if (!fellBack_) {
      try {
        current_->present(changed);
        return;
      } catch (const std::exception& why) {
        fallBack(why);
      }
    }
    // Straight after a fall-back the renderer's texture is new, so the whole canvas goes up here,
    // whatever `changed` holds.
    current_->present(changed);
  }

  void shownAgain() override { current_->shownAgain(); }

 private:
  // The renderer's canvas starts as the last one drawn where the size is the same; otherwise the
  // window is drawn again anyway.
  void fallBack(const std::exception& why) {
    sayWhyRenderer(why);
    fellBack_ = true;
    // Keeps the old presenter alive to the end of this method: drawn_ is its surface and is still
    // read by the blit below.
    const std::unique_ptr<Presenter> old = std::move(current_);
    current_ = rendererPresenterFor(window_);
    SDL_Surface* fresh = current_->canvas();
    if (drawn_ && drawn_->w == fresh->w && drawn_->h == fresh->h &&
        SDL_BlitSurface(drawn_, nullptr, fresh, nullptr) != 0)
      throw failure("cannot draw on the game's window");
    // The old presenter goes on return, and its surface must not be used after that.
    drawn_ = nullptr;
  }

  SDL_Window* window_;
  std::unique_ptr<Presenter> current_;
  SDL_Surface* drawn_ = nullptr;  // the buffers' canvas, while they last
  bool fellBack_ = false;
};

// Turns an exception into null, so that presenterFor moves on to the renderer instead of failing.
std::unique_ptr<Presenter> buffersFor(SDL_Window* window) {
  try {
    return sharedMemoryPresenterFor(window);
  } catch (const std::exception& why) {
    sayWhyRenderer(why);
    return nullptr;
  }
}

}  // namespace

std::unique_ptr<Presenter> presenterFor(SDL_Window* window) {
  // Only a test whether the window has a surface; the presenter fetches it again itself for each
  // drawing.
  if (SDL_GetWindowSurface(window)) return std::make_unique<WindowSurfacePresenter>(window);
  if (std::unique_ptr<Presenter> buffers = buffersFor(window))
    return std::make_unique<FallingBackPresenter>(window, std::move(buffers));
  return rendererPresenterFor(window);
}

}  // namespace plat

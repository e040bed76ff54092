/*
 * Redraws a form's dirty areas and lists the rectangles to send to the screen. Smaller areas are
 * drawn in bands on a scratch surface and compared with the window, so only real changes are
 * reported; large ones, or all when sendAll is set, are drawn directly and reported whole.
 */
#include "platform/ChangedDrawing.h"

#include <algorithm>
#include <cstdint>

#include "platform/ChangedArea.h"

namespace plat {
namespace {

// A larger area (a screen change) mostly changes: it is drawn on the window's surface at once.
constexpr std::int64_t kLargestCompared = 512 * 512;  // pixels
constexpr std::int64_t kBandPixels = 16 * 1024;

}  // namespace

SDL_Surface* ChangedDrawing::scratchFor(const SDL_Surface& window, int width, int height) {
  // The comparison reads and writes 32-bit pixels without locking, so other surfaces are drawn
  // directly.
  if (window.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&window)) return nullptr;
  if (!scratch_ || scratch_->w < width || scratch_->h < height || scratch_->format->format != window.format->format) {
    // Neither side shrinks when the scratch surface is replaced, so alternating wide and tall
    // areas do not recreate it each time.
    const int w = std::max(width, scratch_ ? scratch_->w : 0), h = std::max(height, scratch_ ? scratch_->h : 0);
    scratch_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, window.format->format));
  }
  return scratch_.get();
}

std::vector<SDL_Rect> ChangedDrawing::draw(SurfaceRenderer& renderer, tk::Form& form, SDL_Surface* surface,
                                           bool sendAll) {
  std::vector<SDL_Rect> rects;
  for (const tk::Rect& logical : form.takeDirty()) {
    const tk::Rect r = renderer.deviceArea(logical).intersect({0, 0, surface->w, surface->h});
    if (r.empty()) continue;
    SDL_Surface* scratch =
        sendAll || std::int64_t{r.w} * r.h > kLargestCompared ? nullptr : scratchFor(*surface, r.w, r.h);
    tk::Rect sent = r;
    if (scratch) {
      // In bands small enough to stay in the processor's cache through every pass of drawing.
      sent = {};
      // An area 200 pixels wide gets bands of 81 rows; one wider than 16384 still gets one row.
      const int bandHeight = std::max(1, static_cast<int>(kBandPixels / r.w));
      for (int top = r.y; top < r.bottom(); top += bandHeight) {
        const tk::Rect band{r.x, top, r.w, std::min(bandHeight, r.bottom() - top)};
        renderer.drawPart(form, {surface->w, surface->h}, band, scratch);
        // The bands' changes merge into one rectangle per dirty area.
        sent = sent.unite(copyChanged(*scratch, *surface, band));
      }
    } else {
      renderer.draw(form, surface, r);
    }
    if (!sent.empty()) rects.push_back({sent.x, sent.y, sent.w, sent.h});
  }
  return rects;
}

}  // namespace plat

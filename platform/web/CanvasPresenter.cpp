#include "platform/web/CanvasPresenter.h"

#include <emscripten.h>

#include <stdexcept>

namespace {

// ARGB words are B, G, R, A in memory; the canvas wants R, G, B, A.
// clang-format off
EM_JS(int, zandrevo_put_rect, (const void* pixels, int pitch, int x, int y, int w, int h), {
  var canvas = Module['canvas'];
  var context = canvas && canvas.getContext('2d');
  if (!context) return 0;
  var image = context.createImageData(w, h);
  var out = image.data;
  var o = 0;
  for (var row = 0; row < h; ++row) {
    var i = pixels + (y + row) * pitch + x * 4;
    for (var col = 0; col < w; ++col, i += 4, o += 4) {
      out[o] = HEAPU8[i + 2];
      out[o + 1] = HEAPU8[i + 1];
      out[o + 2] = HEAPU8[i];
      out[o + 3] = 255;
    }
  }
  context.putImageData(image, x, y);
  return 1;
});
// clang-format on

}  // namespace

namespace plat {

void CanvasPresenter::put(const render::BitmapView& screen, const std::vector<tk::Rect>& rects) {
  for (const tk::Rect& r : rects)
    if (r.w > 0 && r.h > 0 && !zandrevo_put_rect(screen.pixels, screen.stride * 4, r.x, r.y, r.w, r.h))
      throw std::runtime_error("cannot draw on the page's canvas");
}

}  // namespace plat

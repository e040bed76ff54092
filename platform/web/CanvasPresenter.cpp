#include "platform/web/CanvasPresenter.h"

#include <emscripten.h>

#include <stdexcept>

namespace {

// ARGB words are B, G, R, A in memory; the canvas wants R, G, B, A: red and blue swap places,
// four bytes at a time. The context is looked up once per canvas.
// clang-format off
EM_JS(int, zandrevo_put_rect, (const void* pixels, int pitch, int x, int y, int w, int h), {
  var canvas = Module['canvas'];
  if (!canvas) return 0;
  if (Module['zandrevoContextOf'] !== canvas) {
    Module['zandrevoContext'] = canvas.getContext('2d');
    Module['zandrevoContextOf'] = canvas;
  }
  var context = Module['zandrevoContext'];
  if (!context) return 0;
  var image = context.createImageData(w, h);
  var out = new Uint32Array(image.data.buffer);
  var o = 0;
  for (var row = 0; row < h; ++row) {
    var i = (pixels + (y + row) * pitch + x * 4) >> 2;
    for (var end = i + w; i < end; ++i, ++o) {
      var p = HEAPU32[i];
      out[o] = 0xff000000 | ((p & 0xff) << 16) | (p & 0xff00) | ((p >>> 16) & 0xff);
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

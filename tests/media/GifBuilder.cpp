/*
 * Builds a GIF in memory by pointing giflib's output callback at a byte vector. The screen and
 * global palette are written first, then each frame as a graphics control extension, an image
 * descriptor and its pixels. A giflib failure that is checked becomes an exception.
 */
#include "GifBuilder.h"

#include <gif_lib.h>

#include <stdexcept>

namespace {

int append(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

void check(bool ok) {
  if (!ok) throw std::runtime_error("giflib could not write the test picture");
}

}  // namespace

std::vector<std::uint8_t> buildGif(int width, int height, const std::vector<TestFrame>& frames) {
  std::vector<std::uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, append, &error);
  check(gif != nullptr);
  EGifSetGifVersion(gif, true);
  GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  check(EGifPutScreenDesc(gif, width, height, 2, 0, map) == GIF_OK);
  // The file object keeps its own copy of the palette, so this one can go before the frames are
  // written.
  GifFreeMapObject(map);
  for (const TestFrame& f : frames) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = f.disposal;
    gcb.DelayTime = f.delayCs;
    gcb.TransparentColor = f.transparent;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK);
    check(EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, false, nullptr) == GIF_OK);
    std::vector<GifPixelType> pixels(f.indices.begin(), f.indices.end());
    // One call may carry all rows, as giflib counts pixels against the frame's width times height.
    check(EGifPutLine(gif, pixels.data(), static_cast<int>(pixels.size())) == GIF_OK);
  }
  check(EGifCloseFile(gif, &error) == GIF_OK);
  return out;
}

/*
 * Decodes a GIF with giflib into 32-bit ARGB frames. The whole file is read through MemoryReader
 * before painting starts; both decoders then walk the saved frames in order, painting each onto
 * one canvas. decodeGif stores a full copy of the canvas for each frame and applies the frame's
 * disposal afterwards, so the order paint, store, dispose matters. decodeGifLayered stores only
 * the runs that later frames paint, and hands over to decodeGif when a disposal would have to undo
 * something.
 */
#include "media/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace media {
namespace {

// Bounds the canvas to 16384 x 16384 pixels, 1 GiB at four bytes each, before it is allocated.
constexpr int kMaxSide = 16384;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("GIF: " + what); }

std::string giflibError(int code) {
  const char* text = GifErrorString(code);
  return text != nullptr ? text : "error " + std::to_string(code);
}

// giflib pulls its input through a callback; this is the cursor over our bytes.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  // Near the end of the input this gives fewer bytes than wanted, which giflib treats as a read
  // error. The cursor never passes the size, so the subtraction cannot wrap.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(wanted, 0)), reader->bytes.size() - reader->at);
  if (count > 0) std::memcpy(out, reader->bytes.data() + reader->at, count);
  reader->at += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// giflib keeps a pointer to the reader, so the reader must outlive the handle; both decoders
// declare it first and so destroy it last. When a check here throws, the handle closes the file.
GifHandle openAndRead(MemoryReader& reader) {
  int error = 0;
  GifHandle gif(DGifOpen(&reader, readFromMemory, &error));
  if (!gif) fail(giflibError(error));
  if (DGifSlurp(gif.get()) != GIF_OK) fail(giflibError(gif->Error));
  if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > kMaxSide || gif->SHeight > kMaxSide)
    fail("bad picture size");
  if (gif->ImageCount < 1) fail("no frames");
  return gif;
}

struct FrameControl {
  int delayMs = 0;
  int transparentIndex = NO_TRANSPARENT_COLOR;
  int disposal = DISPOSAL_UNSPECIFIED;
};

// A frame without a graphics control block keeps the defaults: no delay, no transparent index, no
// disposal.
FrameControl frameControl(GifFileType* gif, int index) {
  FrameControl control;
  GraphicsControlBlock gcb{};
  if (DGifSavedExtensionToGCB(gif, index, &gcb) == GIF_OK) {
    // GIF delays count hundredths of a second: 7 becomes 70 ms.
    control.delayMs = gcb.DelayTime * 10;
    control.transparentIndex = gcb.TransparentColor;
    control.disposal = gcb.DisposalMode;
  }
  return control;
}

// Paints one frame's rectangle onto the canvas; the part outside the screen is dropped.
void paintFrame(const GifFileType* gif, const SavedImage& frame, const FrameControl& control,
                std::vector<std::uint32_t>& canvas) {
  const GifImageDesc& desc = frame.ImageDesc;
  // A frame's own palette takes precedence over the one shared by the file.
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  if (map == nullptr) fail("frame without a palette");
  if (frame.RasterBits == nullptr) fail("frame without pixels");
  for (int row = 0; row < desc.Height; ++row) {
    const int y = desc.Top + row;
    if (y < 0 || y >= gif->SHeight) continue;
    for (int col = 0; col < desc.Width; ++col) {
      const int x = desc.Left + col;
      if (x < 0 || x >= gif->SWidth) continue;
      const int index = frame.RasterBits[static_cast<std::size_t>(row) * desc.Width + col];
      // Tested before the palette range, so a transparent index beyond the palette is accepted.
      // Without transparency the value is -1, which no pixel byte equals.
      if (index == control.transparentIndex) continue;
      if (index >= map->ColorCount) fail("pixel colour outside the palette");
      const GifColorType c = map->Colors[index];
      // Painted pixels get alpha 255, which is how decodeGifLayered tells them from cleared ones.
      canvas[static_cast<std::size_t>(y) * gif->SWidth + x] =
          0xFF000000u | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
    }
  }
}

void clearRect(const GifFileType* gif, const GifImageDesc& desc, std::vector<std::uint32_t>& canvas) {
  const int top = std::max(desc.Top, 0), bottom = std::min(desc.Top + desc.Height, gif->SHeight);
  const int left = std::max(desc.Left, 0), right = std::min(desc.Left + desc.Width, gif->SWidth);
  for (int y = top; y < bottom; ++y)
    std::fill(canvas.begin() + static_cast<std::ptrdiff_t>(y) * gif->SWidth + left,
              canvas.begin() + static_cast<std::ptrdiff_t>(y) * gif->SWidth + right, 0u);
}

}  // namespace

tk::Image decodeGif(std::span<const std::uint8_t> bytes) {
  MemoryReader reader{bytes};
  const GifHandle gif = openAndRead(reader);

  tk::Image image;
  image.width = gif->SWidth;
  image.height = gif->SHeight;
  std::vector<std::uint32_t> canvas(static_cast<std::size_t>(image.width) * image.height, 0u);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& frame = gif->SavedImages[i];
    const FrameControl control = frameControl(gif.get(), i);
    std::vector<std::uint32_t> before;
    // Saved before painting, and only for this disposal, since it copies the whole canvas.
    if (control.disposal == DISPOSE_PREVIOUS) before = canvas;
    paintFrame(gif.get(), frame, control, canvas);
    image.frames.push_back(tk::Frame{canvas, control.delayMs});
    // What the next frame is drawn onto.
    if (control.disposal == DISPOSE_BACKGROUND) clearRect(gif.get(), frame.ImageDesc, canvas);
    if (control.disposal == DISPOSE_PREVIOUS) canvas = std::move(before);
  }
  return image;
}

tk::Image decodeGifLayered(std::span<const std::uint8_t> bytes) {
  MemoryReader reader{bytes};
  const GifHandle gif = openAndRead(reader);
  // A layer can only add pixels over earlier ones, so a single frame that clears or restores its
  // area sends the whole picture to decodeGif, which reads the bytes again from the start.
  for (int i = 0; i < gif->ImageCount; ++i) {
    const int disposal = frameControl(gif.get(), i).disposal;
    if (disposal == DISPOSE_BACKGROUND || disposal == DISPOSE_PREVIOUS) return decodeGif(bytes);
  }
  tk::Image image;
  image.width = gif->SWidth;
  image.height = gif->SHeight;
  image.layered = true;
  // Each frame is painted on a cleared area of one canvas and copied out from there.
  std::vector<std::uint32_t> canvas(static_cast<std::size_t>(image.width) * image.height, 0u);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& frame = gif->SavedImages[i];
    const FrameControl control = frameControl(gif.get(), i);
    tk::Rect area{0, 0, image.width, image.height};
    // The first frame covers the whole canvas even when its own rectangle is smaller.
    if (i > 0) {
      const GifImageDesc& d = frame.ImageDesc;
      area = tk::Rect{d.Left, d.Top, d.Width, d.Height}.intersect(area);
    }
    // Without this, pixels of earlier frames would remain under transparent ones and be stored as
    // part of this frame.
    for (int y = area.y; y < area.bottom(); ++y)
      std::fill_n(canvas.begin() + static_cast<std::ptrdiff_t>(y) * image.width + area.x, area.w, 0u);
    paintFrame(gif.get(), frame, control, canvas);
    if (i == 0) {
      image.frames.push_back(tk::Frame{canvas, control.delayMs, area});
      continue;
    }
    // Later frames keep their painted runs only: transparent pixels leave the frames beneath.
    tk::Frame layer{{}, control.delayMs, area};
    // A row of clear, clear, A, B, clear, C from x = 0 gives a span at 2 of length 2 and one at 5
    // of length 1. The pixels A, B, C are stored without gaps, in the order of the spans.
    for (int y = area.y; y < area.bottom(); ++y) {
      const std::uint32_t* row = canvas.data() + static_cast<std::size_t>(y) * image.width;
      for (int x = area.x; x < area.right();) {
        if ((row[x] >> 24) == 0) {
          ++x;
          continue;
        }
        tk::Span span{x, y, 0};
        for (; x < area.right() && (row[x] >> 24) != 0; ++x, ++span.length) layer.pixels.push_back(row[x]);
        layer.spans.push_back(span);
      }
    }
    image.frames.push_back(std::move(layer));
  }
  return image;
}

}  // namespace media

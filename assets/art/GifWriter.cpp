/*
 * Turns whole pictures of palette indices into GIF bytes in memory. encodeGif opens an Encoder on
 * the output vector, writes the screen with its palette, then the loop block, then each frame as a
 * control block, an image descriptor and its rows, and finally closes the file. Each frame is
 * compared with the whole picture before it, which works because frames stay on the screen.
 * giflib's failure codes become exceptions.
 */
#include "assets/art/GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/art/Geometry.h"

namespace art {
namespace {

constexpr int kColourBits = 5;  // 32 colours

// giflib has no text for codes it does not know and returns null, which must not reach
// std::string.
[[noreturn]] void fail(int error) {
  const char* text = GifErrorString(error);
  throw std::runtime_error(std::string("giflib: ") + (text != nullptr ? text : "unknown error"));
}

// giflib's write callback: `UserData` is the vector given to EGifOpen. A result other than `count`
// would be taken as a failed write.
int appendToVector(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

// Owns the encoder until the file is finished; closing writes the trailer.
class Encoder {
 public:
  // giflib keeps the address of `out`, so the vector has to outlive the encoder. The version is
  // set here because the header is written together with the screen descriptor.
  explicit Encoder(std::vector<std::uint8_t>& out) {
    int error = 0;
    gif_ = EGifOpen(&out, appendToVector, &error);
    if (gif_ == nullptr) fail(error);
    EGifSetGifVersion(gif_, true);
  }
  // Reached with an open file only when finish() was not called, as when an exception unwinds;
  // errors are dropped because a destructor must not throw.
  ~Encoder() {
    if (gif_ != nullptr) {
      int ignored = 0;
      EGifCloseFile(gif_, &ignored);
    }
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  GifFileType* get() const { return gif_; }
  void check(int result) const {
    if (result != GIF_OK) fail(gif_->Error);
  }
  void finish() {
    int error = 0;
    // The handle is given up before closing, so that a throw from fail() cannot make the
    // destructor close it again. check() must not be used after this.
    GifFileType* gif = std::exchange(gif_, nullptr);
    if (EGifCloseFile(gif, &error) != GIF_OK) fail(error);
  }

 private:
  GifFileType* gif_ = nullptr;
};

struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

void putScreen(Encoder& gif, const Animation& a) {
  GifColorType colours[kPaletteSize];
  for (int i = 0; i < kPaletteSize; ++i) {
    const Rgb c = a.palette.colours[i];
    colours[i] = {toByte(c.r), toByte(c.g), toByte(c.b)};
  }
  // giflib returns null when the count is not a power of two as well as when memory runs out. It
  // copies the map into the file's own data, so this one can be freed on return.
  const std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(kPaletteSize, colours));
  if (!map) throw std::runtime_error("giflib: cannot make the palette");
  gif.check(EGifPutScreenDesc(gif.get(), a.width, a.height, kColourBits, a.palette.transparentIndex, map.get()));
}

// NETSCAPE2.0 application block with loop count 0: play for ever.
void putEndlessLoop(Encoder& gif) {
  // Spelled as single bytes so that `sizeof` is exactly the 11 the block needs; a string literal
  // would add a terminating zero.
  static constexpr GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static constexpr GifByteType kLoop[] = {1, 0, 0};
  gif.check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
  gif.check(EGifPutExtensionBlock(gif.get(), sizeof kName, kName));
  gif.check(EGifPutExtensionBlock(gif.get(), sizeof kLoop, kLoop));
  gif.check(EGifPutExtensionTrailer(gif.get()));
}

void putControl(Encoder& gif, int delayMs, int transparentIndex) {
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSE_DO_NOT;
  gcb.UserInputFlag = false;
  // GIF counts in hundredths of a second: 40 ms becomes 4, and a remainder below 10 ms is lost.
  gcb.DelayTime = delayMs / 10;
  gcb.TransparentColor = transparentIndex;
  GifByteType bytes[4];
  const auto length = static_cast<int>(EGifGCBToExtension(&gcb, bytes));
  gif.check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, length, bytes));
}

// The rectangle of pixels that differ from the previous frame (never empty: a frame that
// changes nothing is stored as one transparent pixel).
Rect changedArea(const Animation& a, const std::vector<std::uint8_t>& now, const std::vector<std::uint8_t>* before) {
  if (before == nullptr || a.fullFrames) return {0, 0, a.width, a.height};
  // Starting values lie outside the picture so that the first differing pixel sets all four. If
  // only (3, 2) and (6, 5) differ, the result is {3, 2, 4, 4}; if none does, `right` is still -1.
  int left = a.width, top = a.height, right = -1, bottom = -1;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * a.width + x;
      if (now[i] == (*before)[i]) continue;
      if (now[i] == a.palette.transparentIndex)
        throw std::logic_error("a frame left in place cannot make a painted pixel transparent");
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (right < 0) return {0, 0, 1, 1};
  return {left, top, right - left + 1, bottom - top + 1};
}

void putFrame(Encoder& gif, const Animation& a, const Animation::Frame& frame,
              const std::vector<std::uint8_t>* before) {
  const Rect area = changedArea(a, frame.indices, before);
  putControl(gif, frame.delayMs, a.palette.transparentIndex);
  gif.check(EGifPutImageDesc(gif.get(), area.x, area.y, area.w, area.h, false, nullptr));
  std::vector<GifPixelType> line(static_cast<std::size_t>(area.w));
  for (int y = area.y; y < area.bottom(); ++y) {
    for (int x = area.x; x < area.right(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * a.width + x;
      // Applies with `fullFrames` too: that option widens the rectangle, but unchanged pixels are
      // still written as transparent. Only the first frame, which has no `before`, is written as
      // it is.
      const bool unchanged = before != nullptr && (*before)[i] == frame.indices[i];
      line[x - area.x] = unchanged ? static_cast<GifPixelType>(a.palette.transparentIndex) : frame.indices[i];
    }
    gif.check(EGifPutLine(gif.get(), line.data(), area.w));
  }
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const Animation& animation) {
  if (animation.frames.empty()) throw std::logic_error("an animation needs frames");
  std::vector<std::uint8_t> out;
  // Declared after `out` so that it is destroyed first, while the vector its closing bytes go to
  // still exists.
  Encoder gif(out);
  putScreen(gif, animation);
  putEndlessLoop(gif);
  const std::vector<std::uint8_t>* before = nullptr;
  for (const Animation::Frame& frame : animation.frames) {
    putFrame(gif, animation, frame, before);
    before = &frame.indices;
  }
  // Closing here, not in the destructor, puts the trailer into `out` before it is returned and
  // lets a failure be reported.
  gif.finish();
  return out;
}

}  // namespace art

#pragma once
// Decoded picture content: one frame for a still picture, several for an animation.
// Pixels are 0xAARRGGBB, row by row from the top; alpha 0 marks a transparent pixel.
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/Geometry.h"

namespace tk {

// A run of painted pixels of a layered frame: `length` pixels from (x, y), rightwards.
struct Span {
  std::int32_t x = 0, y = 0, length = 0;
};

struct Frame {
  Frame() = default;
  Frame(std::vector<std::uint32_t> px, int delay, Rect a = {}) : pixels(std::move(px)), delayMs(delay), area(a) {}

  std::vector<std::uint32_t> pixels;  // width * height, fully composited; layered: the spans' pixels in turn
  int delayMs = 0;                    // how long this frame stays up
  Rect area;                          // layered: the rectangle the frame paints in
  std::vector<Span> spans;            // layered, after the first frame: the runs of pixels it paints
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Frame> frames;
  // A layered animation keeps only what each frame changes: frame 0 is whole, and every later
  // frame paints its spans over the frames before it.
  bool layered = false;
  // Every pixel is opaque, so that drawn whole the picture hides all that lies beneath it.
  bool opaque = false;

  bool animated() const { return frames.size() > 1; }
  int loopMs() const {
    int total = 0;
    for (const Frame& f : frames) total += f.delayMs;
    return total;
  }
  std::uint32_t pixel(int x, int y, std::size_t frame = 0) const {
    return frames[frame].pixels[static_cast<std::size_t>(y) * width + x];
  }
};

using ImageRef = std::shared_ptr<const Image>;

}  // namespace tk

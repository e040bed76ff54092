#pragma once
// Decoded picture content: one frame for a still picture, several for an animation.
// Pixels are 0xAARRGGBB, row by row from the top; alpha 0 marks a transparent pixel.
#include <cstdint>
#include <memory>
#include <vector>

namespace tk {

struct Frame {
  std::vector<std::uint32_t> pixels;  // width * height, fully composited
  int delayMs = 0;                    // how long this frame stays up
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Frame> frames;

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

#pragma once
// Encodes an animation as a looping GIF89a with giflib: one 32-colour global palette, every frame
// with a transparent colour and left in place for the next. Frames are given as whole pictures;
// each is stored as the rectangle that changed, its unchanged pixels transparent.
#include <cstdint>
#include <vector>

#include "assets/art/Palette.h"

namespace art {

struct Animation {
  int width = 0;
  int height = 0;
  Palette palette;
  struct Frame {
    std::vector<std::uint8_t> indices;  // width * height palette indices
    int delayMs = 0;                    // a multiple of 10
  };
  std::vector<Frame> frames;
  // Store every frame over the whole picture instead of only the part that changed.
  bool fullFrames = false;
};

// Throws std::logic_error when a frame would need a painted pixel to turn transparent again,
// which frames left in place cannot show.
std::vector<std::uint8_t> encodeGif(const Animation& animation);

}  // namespace art

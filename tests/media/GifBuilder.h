#pragma once
// Writes small GIFs with giflib for decoder tests: a 4-colour palette and frames given as
// rectangles of palette indices.
#include <cstdint>
#include <vector>

struct TestFrame {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> indices;
  int delayCs = 0;       // centiseconds
  int transparent = -1;  // palette index, or -1 for none
  int disposal = 1;      // 1 leave in place, 2 restore background, 3 restore previous
};

// Palette: 0 black, 1 red, 2 green, 3 blue.
std::vector<std::uint8_t> buildGif(int width, int height, const std::vector<TestFrame>& frames);

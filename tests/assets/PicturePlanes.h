#pragma once
// A decoded picture as planes of premultiplied colour (a transparent pixel counts as black), with
// the resampling the double-size tests compare pictures by.
#include <vector>

#include "toolkit/Image.h"

struct Planes {
  int width = 0, height = 0;
  std::vector<float> values;  // r, g, b per pixel, row by row

  float at(int x, int y, int channel) const { return values[(static_cast<std::size_t>(y) * width + x) * 3 + channel]; }
  float& at(int x, int y, int channel) { return values[(static_cast<std::size_t>(y) * width + x) * 3 + channel]; }
};

Planes planesOf(const tk::Image& image, std::size_t frame);
// Each pixel the mean of the 2 x 2 block it replaces.
Planes halved(const Planes& p);
// Each pixel repeated as a 2 x 2 block.
Planes doubledByRepeating(const Planes& p);
// Doubled with bilinear interpolation between pixel centres.
Planes doubledBilinear(const Planes& p);
// Mean absolute difference per channel, 0..255.
double meanDifference(const Planes& a, const Planes& b);
// What a picture shows finer than its half-size version: the mean absolute difference of each
// pixel from the mean of its 2 x 2 block, per channel. A picture doubled by repeating has none.
double fineDetail(const Planes& p);

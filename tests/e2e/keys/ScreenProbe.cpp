// Reads places of the X screen from one picture of it: for each line "X Y" on standard input the
// colour of that pixel as RRGGBB, for each line "X Y W H" a checksum of that rectangle's pixels
// (FNV-1a over their RGB bytes, so that equal pictures give equal sums), one answer a line.
// One picture serves many questions, so a test can ask about hundreds of pixels at once.
// Usage: screen_probe < QUESTIONS   (the display comes from DISPLAY)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
struct ImageDestroyer {
  void operator()(XImage* i) const { XDestroyImage(i); }
};

std::uint32_t rgbAt(XImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
  const unsigned long p = XGetPixel(&image, x, y);
  const auto channel = [p](unsigned long mask) {
    if (mask == 0) return 0u;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long max = mask >> shift;
    return static_cast<unsigned>(((p & mask) >> shift) * 255 / max);
  };
  return (channel(image.red_mask) << 16) | (channel(image.green_mask) << 8) | channel(image.blue_mask);
}

std::uint32_t checksum(XImage& image, int x, int y, int w, int h) {
  std::uint32_t sum = 2166136261u;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const std::uint32_t rgb = rgbAt(image, i, j);
      for (int shift : {16, 8, 0}) sum = (sum ^ ((rgb >> shift) & 0xff)) * 16777619u;
    }
  return sum;
}

}  // namespace

int main() {
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "screen_probe: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display.get());
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display.get(), root, &attributes)) {
    std::fprintf(stderr, "screen_probe: cannot read the screen's size\n");
    return 1;
  }
  std::unique_ptr<XImage, ImageDestroyer> image(
      XGetImage(display.get(), root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
  if (!image) {
    std::fprintf(stderr, "screen_probe: cannot take a picture of the screen\n");
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    int x = 0, y = 0, w = 0, h = 0;
    if (!(in >> x >> y)) {
      std::fprintf(stderr, "screen_probe: not a place: %s\n", line.c_str());
      return 1;
    }
    if (in >> w >> h)
      std::printf("%08x\n", checksum(*image, x, y, w, h));
    else
      std::printf("%06X\n", rgbAt(*image, x, y));
  }
  return 0;
}

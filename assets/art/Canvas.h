#pragma once
// An opaque RGB picture being painted: colour goes on through masks, with per-pixel shaders for
// gradients and textures.
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/art/Geometry.h"
#include "assets/art/Mask.h"
#include "assets/art/Rgb.h"

namespace art {

// Colour as a function of the canvas pixel.
using Shader = std::function<Rgb(int x, int y)>;

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgb fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
  Rgb& at(int x, int y) { return pixels_[index(x, y)]; }

  void fill(const Shader& shader);
  // Mixes `colour` over the pixel with weight `alpha`.
  void blend(int x, int y, Rgb colour, float alpha);
  // Paints through `mask` laid with its top-left corner at (left, top).
  void paint(const Mask& mask, int left, int top, Rgb colour, float opacity = 1.f);
  void paint(const Mask& mask, int left, int top, const Shader& shader, float opacity = 1.f);
  // Copies `source` with its top-left corner at (left, top).
  void draw(const Canvas& source, int left, int top);
  // Draws `source` scaled by `scale` and turned by `radians` about its centre, that centre landing
  // on `centre`, with an anti-aliased outline; `shape` (source-sized, may be empty) limits what
  // is drawn.
  void drawRotated(const Canvas& source, const Mask& shape, Vec centre, float radians, float scale = 1.f);

  Canvas cropped(Rect area) const;
  // Smaller by a whole factor, each pixel the mean of the block it replaces.
  Canvas shrunk(int factor) const;
  // The picture as 0xFFRRGGBB words, row by row from the top.
  std::vector<std::uint32_t> argb() const;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  Rgb bilinear(float x, float y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace art

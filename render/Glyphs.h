#pragma once
// Text as the painter needs it: how large a run of characters is in a font at a pixel size, and
// the run drawn into a bitmap in the font's colour.
#include <string_view>

#include "render/Bitmap.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"

namespace render {

class Glyphs {
 public:
  virtual ~Glyphs() = default;
  // The width of the run and the height of the font's line, in pixels, for `font` with its em
  // `pixels` high (its own height is not used).
  virtual tk::Point measure(const tk::Font& font, int pixels, std::u32string_view text) = 0;
  // Draws the run with the top-left corner of its box at `at`, only within `clip`.
  virtual void draw(const tk::Font& font, int pixels, std::u32string_view text, const BitmapView& target, tk::Point at,
                    const tk::Rect& clip) = 0;
};

}  // namespace render

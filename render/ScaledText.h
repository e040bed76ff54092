#pragma once
// The windows' text at the screen's scale: drawn by the glyphs at the font's height times the
// scale factor, and measured for the toolkit in design pixels, rounded up so that the drawn text
// fits the place the windows give it. Captions hold Windows-1252 text.
#include <string>

#include "render/Bitmap.h"
#include "render/Glyphs.h"
#include "render/ScreenScale.h"
#include "toolkit/TextMetrics.h"

namespace render {

class ScaledText final : public tk::TextMetrics {
 public:
  explicit ScaledText(Glyphs& glyphs, ScreenScale scale = {}) : glyphs_(glyphs), scale_(scale) {}

  void setScale(ScreenScale scale) { scale_ = scale; }
  const ScreenScale& scale() const { return scale_; }
  tk::Point measure(const tk::Font& font, const std::string& text) const override;
  // The size of the text as drawn, in device pixels.
  tk::Point deviceMeasure(const tk::Font& font, const std::string& text) const;
  // Draws the text with the top-left corner of its box at `at` (device pixels), within `clip`.
  void draw(const tk::Font& font, const std::string& text, const BitmapView& target, tk::Point at,
            const tk::Rect& clip) const;

 private:
  Glyphs& glyphs_;
  ScreenScale scale_;
};

}  // namespace render

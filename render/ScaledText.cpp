/*
 * Turns Windows-1252 captions into characters and passes them to the glyphs; measuring and drawing
 * use the same scaled font height, so the measured box fits the drawn text.
 */
#include "render/ScaledText.h"

#include "media/TextEncoding.h"

namespace render {

tk::Point ScaledText::deviceMeasure(const tk::Font& font, const std::string& text) const {
  return glyphs_.measure(font, scale_.fontHeight(font.height), media::charactersOfWindows1252(text));
}

tk::Point ScaledText::measure(const tk::Font& font, const std::string& text) const {
  const tk::Point d = deviceMeasure(font, text);
  // At f = 3/2, 10 device pixels give 7 design pixels, which cover 10.5.
  return {scale_.logicalLength(d.x), scale_.logicalLength(d.y)};
}

void ScaledText::draw(const tk::Font& font, const std::string& text, const BitmapView& target, tk::Point at,
                      const tk::Rect& clip) const {
  if (text.empty()) return;
  glyphs_.draw(font, scale_.fontHeight(font.height), media::charactersOfWindows1252(text), target, at, clip);
}

}  // namespace render

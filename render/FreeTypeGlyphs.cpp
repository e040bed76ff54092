#include "render/FreeTypeGlyphs.h"

#include <algorithm>
#include <stdexcept>

#include "render/PixelBlend.h"

namespace render {
namespace {

// Courier steps 9 px per character at 16 px, 9/16 of its size; the free fixed-pitch faces step
// 0.6 of theirs, so a line of 30 characters would outgrow the high-score list. Such a face opens
// at the largest size, not above the one asked for, whose step is no wider than Courier's.
constexpr int courierStepPerSixteenth = 9;

std::unique_ptr<media::FontFace> openAtSize(const std::string& file, const tk::Font& font, int pixels) {
  auto f = std::make_unique<media::FontFace>(file, pixels, font.bold, font.italic);
  if (font.face != "Courier" || !f->fixedWidth()) return f;
  const int widest = pixels * courierStepPerSixteenth / 16;
  for (int size = pixels - 1; size > 0 && f->characterStep() > widest; --size)
    f = std::make_unique<media::FontFace>(file, size, font.bold, font.italic);
  return f;
}

std::uint32_t argb(tk::Color c, std::uint32_t alpha) {
  return (alpha << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

media::FontFace& FreeTypeGlyphs::face(const tk::Font& font, int pixels) {
  auto& slot = faces_[{font.face, pixels, font.bold, font.italic}];
  if (slot) return *slot;
  for (const std::string& file : files_(font)) {
    try {
      slot = openAtSize(file, font, pixels);
      return *slot;
    } catch (const std::runtime_error&) {
      // the next candidate
    }
  }
  throw std::runtime_error("No font could be opened for " + font.face);
}

tk::Point FreeTypeGlyphs::measure(const tk::Font& font, int pixels, std::u32string_view text) {
  media::FontFace& f = face(font, pixels);
  return {text.empty() ? 0 : f.layOut(text).width, f.lineHeight()};
}

// Each glyph's coverage is the alpha of the font's colour over the target, as pictures blend.
void FreeTypeGlyphs::draw(const tk::Font& font, int pixels, std::u32string_view text, const BitmapView& target,
                          tk::Point at, const tk::Rect& clip) {
  if (text.empty()) return;
  media::FontFace& f = face(font, pixels);
  const media::Run run = f.layOut(text);
  const tk::Rect area = clip.intersect(target.bounds());
  const int baseline = at.y + f.ascent();
  for (const media::PlacedGlyph& placed : run.glyphs) {
    const media::GlyphCoverage& g = f.glyph(placed.index);
    const tk::Rect box{at.x + run.start + placed.x + g.left, baseline - g.top, g.width, g.rows};
    const tk::Rect part = box.intersect(area);
    for (int y = part.y; y < part.bottom(); ++y) {
      const std::uint8_t* cover = g.coverage.data() + static_cast<std::size_t>(y - box.y) * g.width;
      std::uint32_t* row = target.row(y);
      for (int x = part.x; x < part.right(); ++x)
        if (const std::uint8_t a = cover[x - box.x]) row[x] = pixelOver(argb(font.color, a), row[x]);
    }
  }
}

}  // namespace render

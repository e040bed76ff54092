/*
 * Turns text into coverage masks, finding font files through fontconfig and keeping both the file
 * names and the opened faces for later calls. The public calls take the mutex once and then use
 * fileFor, font and textOf, which do not lock and rely on their caller holding it.
 */
#include "assets/art/FontBook.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

#include "media/TextEncoding.h"

namespace art {
namespace {

struct PatternDestroyer {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;

struct ConfigDestroyer {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

}  // namespace

std::string FontBook::fileFor(const std::string& pattern) {
  if (auto it = files_.find(pattern); it != files_.end()) return it->second;
  const std::unique_ptr<FcConfig, ConfigDestroyer> config(FcInitLoadConfigAndFonts());
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  if (!config || !wanted) throw std::runtime_error("fontconfig cannot parse \"" + pattern + "\"");
  // Both substitutions have to run before matching, as they fill in the configured rules and
  // defaults. The match is the closest font, so a family that is not installed can yield another
  // one.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    throw std::runtime_error("no font found for \"" + pattern + "\"");
  // The file name belongs to the match pattern and must be copied before that is destroyed on
  // return.
  return files_[pattern] = reinterpret_cast<const char*>(file);
}

media::FontFace& FontBook::font(const std::string& pattern, int pixels) {
  auto& slot = fonts_[{pattern, pixels}];
  // If opening fails the slot stays empty, so the next call tries again.
  if (!slot) slot = std::make_unique<media::FontFace>(fileFor(pattern), pixels);
  return *slot;
}

// The run's coverage in a box as tall as the font's line, or taller where a glyph reaches out of
// it; the baseline lies at the ascent from the top, plus what reaches above the line.
Mask FontBook::textOf(media::FontFace& face, std::u32string_view text) {
  const media::Run run = face.layOut(text);
  int top = 0, bottom = face.lineHeight();
  for (const media::PlacedGlyph& p : run.glyphs) {
    const media::GlyphCoverage& g = face.glyph(p.index);
    // Rows count down from the line's top. With ascent 20, a glyph rising 23 above the baseline
    // makes top -3: the box gains 3 rows and the baseline moves to row 23.
    top = std::min(top, face.ascent() - g.top);
    bottom = std::max(bottom, face.ascent() - g.top + g.rows);
  }
  Mask m(run.width, bottom - top);
  for (const media::PlacedGlyph& p : run.glyphs) {
    const media::GlyphCoverage& g = face.glyph(p.index);
    const int left = run.start + p.x + g.left, first = face.ascent() - g.top - top;
    for (int y = 0; y < g.rows; ++y)
      for (int x = 0; x < g.width; ++x) {
        // Only columns need a check, since the box was sized to hold every glyph's rows; ink
        // beyond the run's width is dropped.
        if (left + x < 0 || left + x >= m.width()) continue;
        float& c = m.at(left + x, first + y);
        // Overlapping glyphs add up, capped at full coverage.
        c = std::min(1.f, c + static_cast<float>(g.coverage[static_cast<std::size_t>(y) * g.width + x]) / 255.f);
      }
  }
  return m;
}

Mask FontBook::text(const std::string& pattern, int pixels, std::string_view utf8) {
  const std::lock_guard lock(mutex_);
  return textOf(font(pattern, pixels), media::charactersOfUtf8(utf8));
}

Mask FontBook::glyph(const std::string& pattern, int pixels, char32_t codepoint) {
  const std::lock_guard lock(mutex_);
  return textOf(font(pattern, pixels), std::u32string(1, codepoint));
}

int FontBook::ascent(const std::string& pattern, int pixels) {
  const std::lock_guard lock(mutex_);
  return font(pattern, pixels).ascent();
}

bool FontBook::hasGlyph(const std::string& pattern, char32_t codepoint) {
  const std::lock_guard lock(mutex_);
  // Index 0 is the font's missing glyph. Any size would do here, as the character set does not
  // depend on it.
  return font(pattern, 16).glyphIndex(codepoint) != 0;
}

}  // namespace art

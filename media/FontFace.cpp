/*
 * Loads and renders the glyphs of a font on first use and lays text out on whole pixels. Layout,
 * stepping and drawing all go through load, which caches a glyph's advance, edge deltas and
 * coverage by index, so measuring and drawing agree. FreeType reuses one glyph slot per face, so
 * whatever is kept is copied out of it. Inner lengths are in 1/64 pixel and are rounded where they
 * leave as pixels.
 */
#include "media/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace media {

struct FontFace::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::unordered_map<unsigned, std::unique_ptr<Loaded>> glyphs;
  // The face goes before the library, because closing a library frees its faces too. Either may
  // still be null when the constructor threw halfway.
  ~Library() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

struct FontFace::Loaded {
  FT_Pos advance = 0;  // 1/64 pixel
  FT_Pos lsbDelta = 0, rsbDelta = 0;
  GlyphCoverage coverage;
};

namespace {

int ceil64(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int floor64(FT_Pos v) { return static_cast<int>(v >> 6); }

bool styleNamed(FT_Face face, std::string_view word) {
  return face->style_name && std::string_view(face->style_name).find(word) != std::string_view::npos;
}

}  // namespace

FontFace::FontFace(const std::string& file, int pixels, bool bold, bool italic)
    : library_(std::make_unique<Library>()), pixels_(pixels) {
  if (FT_Init_FreeType(&library_->library) != 0) throw std::runtime_error("FreeType cannot start");
  if (FT_New_Face(library_->library, file.c_str(), 0, &library_->face) != 0)
    throw std::runtime_error("cannot open the font " + file);
  FT_Face face = library_->face;
  if (pixels <= 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0)
    throw std::runtime_error("cannot size the font " + file);
  const FT_Fixed scale = face->size->metrics.y_scale;
  // A scalable face's design units are scaled to 1/64 pixel and then rounded up. The descender is
  // negative below the baseline, so subtracting it adds its depth.
  if (FT_IS_SCALABLE(face)) {
    ascent_ = ceil64(FT_MulFix(face->ascender, scale));
    lineHeight_ = ceil64(FT_MulFix(face->ascender - face->descender, scale));
  } else {
    ascent_ = ceil64(face->size->metrics.ascender);
    lineHeight_ = ceil64(face->size->metrics.height);
  }
  // A style is synthesised only when the file's style name lacks the word; a face without a style
  // name counts as plain.
  emboldened_ = bold && !styleNamed(face, "Bold");
  slanted_ = italic && !styleNamed(face, "Italic") && !styleNamed(face, "Oblique");
}

FontFace::~FontFace() = default;

bool FontFace::fixedWidth() const { return FT_IS_FIXED_WIDTH(library_->face); }

unsigned FontFace::glyphIndex(char32_t c) const { return FT_Get_Char_Index(library_->face, c); }

const FontFace::Loaded& FontFace::load(unsigned index) {
  // The reference survives later insertions, since unordered_map does not move its elements. A
  // glyph that fails to load is cached too, with no advance and no coverage, and is not tried
  // again.
  auto& slot = library_->glyphs[index];
  if (slot) return *slot;
  FT_Face face = library_->face;
  auto loaded = std::make_unique<Loaded>();
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) == 0) {
    FT_GlyphSlot g = face->glyph;
    // Both change the outline, so they come before rendering; emboldening also widens the advance,
    // which is therefore read afterwards.
    if (slanted_) FT_GlyphSlot_Oblique(g);
    if (emboldened_) FT_GlyphSlot_Embolden(g);
    loaded->advance = g->advance.x;
    loaded->lsbDelta = g->lsb_delta;
    loaded->rsbDelta = g->rsb_delta;
    if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL) == 0 && g->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      GlyphCoverage& c = loaded->coverage;
      c.left = g->bitmap_left;
      c.top = g->bitmap_top;
      c.width = static_cast<int>(g->bitmap.width);
      c.rows = static_cast<int>(g->bitmap.rows);
      c.coverage.resize(static_cast<std::size_t>(c.width) * c.rows);
      for (int y = 0; y < c.rows; ++y) {
        // FreeType's rows are pitch bytes apart, which can exceed the width; the copy packs them.
        const unsigned char* row = g->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * g->bitmap.pitch;
        std::copy_n(row, c.width, c.coverage.begin() + static_cast<std::ptrdiff_t>(y) * c.width);
      }
    }
  }
  slot = std::move(loaded);
  return *slot;
}

const GlyphCoverage& FontFace::glyph(unsigned index) { return load(index).coverage; }

int FontFace::characterStep() { return floor64(load(glyphIndex('M')).advance + 32); }

// Pens on whole pixels: the advance and kerning of the previous glyph, corrected by how hinting
// moved the two glyphs' edges, then rounded.
Run FontFace::layOut(std::u32string_view text) {
  Run run;
  FT_Face face = library_->face;
  const bool kerning = FT_HAS_KERNING(face);
  FT_Pos x = 0, previousAdvance = 0, previousDelta = 0;
  unsigned previous = 0;
  int minX = 0, maxX = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned index = glyphIndex(text[i]);
    const Loaded& g = load(index);
    x += previousAdvance;
    if (kerning && previous && index) {
      FT_Vector delta{};
      if (FT_Get_Kerning(face, previous, index, FT_KERNING_UNFITTED, &delta) == 0) x += delta.x;
    }
    if (i > 0) {
      // With a right delta of 20 and a left delta of -20 the difference is 40, over half a pixel,
      // so the pen moves one pixel left.
      if (previousDelta - g.lsbDelta > 32)
        x -= 64;
      else if (previousDelta - g.lsbDelta < -31)
        x += 64;
    }
    // Rounds to the nearest pixel: 590 becomes 576, which is 9 pixels.
    x = (x + 32) & -64;
    previous = index;
    previousAdvance = g.advance;
    previousDelta = g.rsbDelta;
    const int pen = floor64(x);
    run.glyphs.push_back({index, pen});
    minX = std::min(minX, pen + g.coverage.left);
    maxX = std::max(maxX, pen + g.coverage.left + g.coverage.width);
  }
  // The last advance counts as well, so a trailing space widens the run.
  maxX = std::max(maxX, floor64(x + previousAdvance));
  // Pens count from the first one at 0: with minX -2 and maxX 30 the run is 32 wide and its first
  // pen stands at 2.
  run.width = maxX - minX;
  run.start = -minX;
  return run;
}

}  // namespace media

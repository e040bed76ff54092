#pragma once
// One face of a font file opened at a pixel size through FreeType: its line metrics, its glyphs
// as coverage (0..255 per pixel), and where the glyphs of a run of text go. Each face has a
// FreeType library of its own, so faces may be used on different threads; one face is used by one
// thread at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace media {

struct GlyphCoverage {
  int left = 0, top = 0;  // from the pen on the baseline to the top-left pixel; top counts upwards
  int width = 0, rows = 0;
  std::vector<std::uint8_t> coverage;  // rows * width
};

// A glyph of a run: its index in the face and where its pen stands, in pixels from the run's left.
struct PlacedGlyph {
  unsigned index = 0;
  int x = 0;
};

struct Run {
  std::vector<PlacedGlyph> glyphs;
  int width = 0;  // from the leftmost inked or advanced pixel to the rightmost
  int start = 0;  // where the first pen stands from the run's left edge (glyphs reaching left of it)
};

class FontFace {
 public:
  // Opens `file` with its em `pixels` high; throws std::runtime_error when FreeType cannot.
  // A face asked for bold or italic whose file has no such style is emboldened or slanted.
  FontFace(const std::string& file, int pixels, bool bold = false, bool italic = false);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixels() const { return pixels_; }
  // Pixels from the top of a line to the baseline, and the line's whole height.
  int ascent() const { return ascent_; }
  int lineHeight() const { return lineHeight_; }
  bool fixedWidth() const;
  // The glyph for a character, or 0 where the face has none.
  unsigned glyphIndex(char32_t c) const;
  // The advance of the character 'M' in pixels: the step of a fixed-width face.
  int characterStep();

  Run layOut(std::u32string_view text);
  const GlyphCoverage& glyph(unsigned index);

 private:
  struct Loaded;
  struct Library;
  const Loaded& load(unsigned index);

  std::unique_ptr<Library> library_;
  int pixels_ = 0;
  int ascent_ = 0, lineHeight_ = 0;
  bool emboldened_ = false, slanted_ = false;
  std::vector<std::unique_ptr<Loaded>> loaded_;  // by glyph index, as first used
};

}  // namespace media

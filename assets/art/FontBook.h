#pragma once
// The typefaces the pictures are lettered in: found through fontconfig by name, opened with
// FreeType and rendered into coverage masks. Safe to use from several threads: one lock guards
// the faces.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "assets/art/Mask.h"
#include "media/FontFace.h"

namespace art {

class FontBook {
 public:
  FontBook() = default;
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // `pattern` is a fontconfig name such as "DejaVu Sans:bold"; `pixels` the em size.
  // The text's coverage, in a box as tall as the font's line (baseline at the font's ascent).
  Mask text(const std::string& pattern, int pixels, std::string_view utf8);
  Mask glyph(const std::string& pattern, int pixels, char32_t codepoint);
  bool hasGlyph(const std::string& pattern, char32_t codepoint);
  // Pixels from the top of a text() box down to the baseline.
  int ascent(const std::string& pattern, int pixels);

 private:
  std::string fileFor(const std::string& pattern);
  media::FontFace& font(const std::string& pattern, int pixels);
  Mask textOf(media::FontFace& face, std::u32string_view text);

  std::mutex mutex_;

  std::map<std::string, std::string> files_;
  std::map<std::pair<std::string, int>, std::unique_ptr<media::FontFace>> fonts_;
};

}  // namespace art

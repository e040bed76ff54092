#pragma once
// The typefaces the pictures are lettered in: found through fontconfig by name, opened with
// SDL2_ttf (which needs no video driver) and rendered into coverage masks. Safe to use from
// several threads: one lock guards the font engine.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "assets/art/Mask.h"

namespace art {

class FontBook {
 public:
  FontBook();
  ~FontBook();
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
  struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  std::string fileFor(const std::string& pattern);
  TTF_Font* font(const std::string& pattern, int pixels);

  std::mutex mutex_;

  std::map<std::string, std::string> files_;
  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace art

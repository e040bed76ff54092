#pragma once
// The glyphs of the fonts the windows name, through FreeType: each font opened from the first of
// its candidate files that opens, at each pixel size once, its glyphs rendered once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "media/FontFace.h"
#include "render/Glyphs.h"

namespace render {

class FreeTypeGlyphs final : public Glyphs {
 public:
  // The files that may hold a font, best first: the system's font lookup.
  using FontFiles = std::function<std::vector<std::string>(const tk::Font& font)>;
  explicit FreeTypeGlyphs(FontFiles files) : files_(std::move(files)) {}

  tk::Point measure(const tk::Font& font, int pixels, std::u32string_view text) override;
  void draw(const tk::Font& font, int pixels, std::u32string_view text, const BitmapView& target, tk::Point at,
            const tk::Rect& clip) override;

 private:
  media::FontFace& face(const tk::Font& font, int pixels);

  FontFiles files_;
  std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<media::FontFace>> faces_;
};

}  // namespace render

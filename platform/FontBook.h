#pragma once
// The fonts the windows ask for, opened from the nearest installed faces that fontconfig finds,
// and the text pictures drawn with them, kept while they are in use.
#include <SDL.h>

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/ScreenScale.h"
#include "platform/SdlHandles.h"
#include "toolkit/Font.h"
#include "toolkit/TextMetrics.h"

namespace plat {

class FontBook final : public tk::TextMetrics {
 public:
  FontBook();
  ~FontBook() override;
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // Text is drawn by the font engine at the screen's scale. The windows see its size in design
  // pixels, rounded up so that the drawn text fits the place they give it.
  void setScale(ScreenScale scale);
  const ScreenScale& scale() const { return scale_; }
  tk::Point measure(const tk::Font& font, const std::string& text) const override;
  // The size of the text as drawn, in device pixels.
  tk::Point deviceMeasure(const tk::Font& font, const std::string& text) const;
  // The text drawn at the screen's scale in the font's colour on a transparent ground; null for empty text.
  SDL_Surface* text(const tk::Font& font, const std::string& text);
  // The file fontconfig chose for a font, for tests and diagnostics.
  std::string fileFor(const tk::Font& font) const;

 private:
  TTF_Font* open(const tk::Font& font) const;

  ScreenScale scale_;
  using FontKey = std::tuple<std::string, int, bool, bool>;
  mutable std::map<FontKey, FontPtr> fonts_;
  using TextKey = std::tuple<std::string, int, bool, bool, std::uint32_t, std::string>;
  std::list<std::pair<TextKey, SurfacePtr>> texts_;  // most recently used first
  std::map<TextKey, decltype(texts_)::iterator> textIndex_;
};

}  // namespace plat

#include "assets/art/FontBook.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace art {
namespace {

struct PatternDestroyer {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;

struct ConfigDestroyer {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Reads the alpha channel of a blended (ARGB8888) SDL_ttf rendering.
Mask alphaOf(const Surface& surface) {
  if (!surface) throw std::runtime_error(std::string("text rendering failed: ") + TTF_GetError());
  Mask m(surface->w, surface->h);
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) m.at(x, y) = static_cast<float>(row[x] >> 24) / 255.f;
  }
  return m;
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

}  // namespace

FontBook::FontBook() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

FontBook::~FontBook() {
  fonts_.clear();
  TTF_Quit();
}

std::string FontBook::fileFor(const std::string& pattern) {
  if (auto it = files_.find(pattern); it != files_.end()) return it->second;
  const std::unique_ptr<FcConfig, ConfigDestroyer> config(FcInitLoadConfigAndFonts());
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  if (!config || !wanted) throw std::runtime_error("fontconfig cannot parse \"" + pattern + "\"");
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    throw std::runtime_error("no font found for \"" + pattern + "\"");
  return files_[pattern] = reinterpret_cast<const char*>(file);
}

TTF_Font* FontBook::font(const std::string& pattern, int pixels) {
  auto& slot = fonts_[{pattern, pixels}];
  if (!slot) {
    const std::string file = fileFor(pattern);
    slot.reset(TTF_OpenFont(file.c_str(), pixels));
    if (!slot) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
  }
  return slot.get();
}

Mask FontBook::text(const std::string& pattern, int pixels, std::string_view utf8) {
  const std::lock_guard lock(mutex_);
  const std::string s(utf8);
  return alphaOf(Surface(TTF_RenderUTF8_Blended(font(pattern, pixels), s.c_str(), kWhite)));
}

Mask FontBook::glyph(const std::string& pattern, int pixels, char32_t codepoint) {
  const std::lock_guard lock(mutex_);
  return alphaOf(Surface(TTF_RenderGlyph32_Blended(font(pattern, pixels), codepoint, kWhite)));
}

int FontBook::ascent(const std::string& pattern, int pixels) {
  const std::lock_guard lock(mutex_);
  return TTF_FontAscent(font(pattern, pixels));
}

bool FontBook::hasGlyph(const std::string& pattern, char32_t codepoint) {
  const std::lock_guard lock(mutex_);
  return TTF_GlyphIsProvided32(font(pattern, 16), codepoint) != 0;
}

}  // namespace art

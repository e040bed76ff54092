#include "platform/FontBook.h"

#include <stdexcept>

#include "platform/FontFileMatch.h"
#include "platform/TextEncoding.h"

namespace plat {
namespace {

// Families to ask for first: free faces close to the ones the windows name.
std::string preferredFamily(const std::string& face) {
  if (face == "MS Sans Serif") return "Liberation Sans";
  if (face == "Comic Sans MS") return "Comic Neue";
  if (face == "Brush Script") return "Dancing Script";
  if (face == "Courier") return "Liberation Mono";
  return face;
}

std::uint32_t packed(tk::Color c) { return (c.r << 16) | (c.g << 8) | c.b; }

constexpr std::size_t textCacheSize = 256;

bool styleNamed(TTF_Font* f, const char* word) {
  const char* name = TTF_FontFaceStyleName(f);
  return name && std::string(name).find(word) != std::string::npos;
}

// Courier steps 9 px per character at 16 px, 9/16 of its size; the free fixed-pitch faces step
// 0.6 of theirs, so a line of 30 characters would outgrow the high-score list. Such a face opens
// at the largest size, not above the one asked for, whose step is no wider than Courier's.
constexpr int courierStepPerSixteenth = 9;

int characterStep(TTF_Font* f) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  return TTF_GlyphMetrics32(f, 'M', &minX, &maxX, &minY, &maxY, &advance) == 0 ? advance : 0;
}

// `height` is the size in device pixels.
TTF_Font* openAtSize(const std::string& file, const std::string& face, int height) {
  FontPtr f(TTF_OpenFont(file.c_str(), height));
  if (!f || face != "Courier" || !TTF_FontFaceIsFixedWidth(f.get())) return f.release();
  const int widest = height * courierStepPerSixteenth / 16;
  for (int size = height - 1; size > 0 && characterStep(f.get()) > widest; --size) {
    FontPtr smaller(TTF_OpenFont(file.c_str(), size));
    if (!smaller) break;
    f = std::move(smaller);
  }
  return f.release();
}

}  // namespace

// The font engine counts its users: every book starts it, and the last one to go stops it.
FontBook::FontBook() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

FontBook::~FontBook() {
  texts_.clear();
  fonts_.clear();
  TTF_Quit();
}

std::string FontBook::fileFor(const tk::Font& font) const {
  return matchFontFile(preferredFamily(font.face), font.bold, font.italic);
}

void FontBook::setScale(ScreenScale scale) {
  if (scale.numerator() == scale_.numerator() && scale.denominator() == scale_.denominator()) return;
  scale_ = scale;
  texts_.clear();
  textIndex_.clear();
  fonts_.clear();
}

TTF_Font* FontBook::open(const tk::Font& font) const {
  const int height = scale_.fontHeight(font.height);
  FontKey key{font.face, height, font.bold, font.italic};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // The character height is the em size; the system gives the nearest face, with a plain
  // sans face as the last resort so text is never missing.
  TTF_Font* f = nullptr;
  for (const std::string& family : {preferredFamily(font.face), std::string("DejaVu Sans"), std::string("sans")}) {
    std::string file = matchFontFile(family, font.bold, font.italic);
    if (!file.empty() && (f = openAtSize(file, font.face, height))) break;
  }
  if (!f) throw std::runtime_error("No font could be opened for " + font.face);
  // A face without a bold or italic file of its own is emboldened or slanted by the renderer.
  int style = TTF_STYLE_NORMAL;
  if (font.bold && !styleNamed(f, "Bold")) style |= TTF_STYLE_BOLD;
  if (font.italic && !styleNamed(f, "Italic") && !styleNamed(f, "Oblique")) style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(f, style);
  return fonts_.emplace(key, FontPtr(f)).first->second.get();
}

tk::Point FontBook::deviceMeasure(const tk::Font& font, const std::string& text) const {
  TTF_Font* f = open(font);
  int w = 0, h = TTF_FontHeight(f);
  if (!text.empty() && TTF_SizeUTF8(f, utf8FromWindows1252(text).c_str(), &w, &h) != 0)
    throw std::runtime_error(std::string("Cannot measure text: ") + TTF_GetError());
  return {w, h};
}

tk::Point FontBook::measure(const tk::Font& font, const std::string& text) const {
  const tk::Point d = deviceMeasure(font, text);
  return {scale_.logicalLength(d.x), scale_.logicalLength(d.y)};
}

SDL_Surface* FontBook::text(const tk::Font& font, const std::string& text) {
  if (text.empty()) return nullptr;
  TextKey key{font.face, scale_.fontHeight(font.height), font.bold, font.italic, packed(font.color), text};
  if (auto it = textIndex_.find(key); it != textIndex_.end()) {
    texts_.splice(texts_.begin(), texts_, it->second);
    return it->second->second.get();
  }
  SDL_Color colour{font.color.r, font.color.g, font.color.b, 255};
  // Captions hold Windows-1252 characters; the font takes UTF-8.
  SDL_Surface* s = TTF_RenderUTF8_Blended(open(font), utf8FromWindows1252(text).c_str(), colour);
  if (!s) return nullptr;
  texts_.emplace_front(key, SurfacePtr(s));
  textIndex_[key] = texts_.begin();
  if (texts_.size() > textCacheSize) {
    textIndex_.erase(texts_.back().first);
    texts_.pop_back();
  }
  return s;
}

}  // namespace plat

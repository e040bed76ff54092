#include "assets/art/CardFaces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "assets/art/CardStock.h"
#include "assets/art/FaceSymbols.h"

namespace art {
namespace {

constexpr const char* kSymbolFont = "DejaVu Sans:bold";
constexpr int kMargin = 8;           // room around a glyph for its outline and shadow
constexpr float kSymbolHeight = 82;  // the big symbol's ink fits this box
constexpr float kSymbolWidth = 140;
constexpr float kPipHeight = 17;  // the small corner symbols
constexpr int kProbeSize = 100;
constexpr Rgb kCardTop{253, 250, 242};
constexpr Rgb kCardBottom{236, 229, 212};

// The glyph's ink, drawn so that it fits `height` x `width`, with room to grow by kMargin.
Mask fittedGlyph(FontBook& fonts, const FaceSymbol& symbol, float height, float width) {
  if (!fonts.hasGlyph(kSymbolFont, symbol.codepoint))
    throw std::runtime_error(std::string("no glyph for ") + symbol.name);
  const Rect probe = fonts.glyph(kSymbolFont, kProbeSize, symbol.codepoint).bounds();
  const float scale = std::min(height / static_cast<float>(probe.h), width / static_cast<float>(probe.w));
  const Mask glyph = fonts.glyph(kSymbolFont, static_cast<int>(std::lround(kProbeSize * scale)), symbol.codepoint);
  Mask ink = glyph.padded(kMargin);
  if (symbol.weight > 0) ink = ink.dilated(symbol.weight * scale);
  return ink;
}

// Lays `ink` so that its covered part is centred on (cx, cy); returns the top-left corner.
Vec placeCentred(const Mask& ink, float cx, float cy) {
  const Rect b = ink.bounds();
  return {std::round(cx - b.x - b.w / 2.f), std::round(cy - b.y - b.h / 2.f)};
}

void paintSymbol(Canvas& card, const Mask& ink, Vec at, Rgb colour, bool withShadow) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  if (withShadow) card.paint(ink.blurred(2), x + 2, y + 3, Rgb{60, 45, 20}, 0.35f);
  card.paint(ink.dilated(1.4f), x, y, darker(colour, 0.5f));
  const Rect b = ink.bounds();
  const float top = static_cast<float>(y + b.y), span = static_cast<float>(std::max(b.h, 1));
  card.paint(ink, x, y, [=](int, int py) {
    const float t = std::clamp((static_cast<float>(py) - top) / span, 0.f, 1.f);
    return mix(lighter(colour, 0.22f), darker(colour, 0.12f), t);
  });
}

Canvas paintFace(FontBook& fonts, const FaceSymbol& symbol) {
  Canvas card(kCardWidth, kCardHeight, kFeltCorner);
  card.paint(cardOutline(kCardWidth, kCardHeight, 0, 8), 0, 0,
             [](int, int y) { return mix(kCardTop, kCardBottom, static_cast<float>(y) / kCardHeight); });
  card.paint(cardLine(kCardWidth, kCardHeight, 5.5f, 5, 1.5f), 0, 0, lighter(symbol.colour, 0.35f));

  const Mask big = fittedGlyph(fonts, symbol, kSymbolHeight, kSymbolWidth);
  paintSymbol(card, big, placeCentred(big, kCardWidth / 2.f, kCardHeight / 2.f), symbol.colour, true);

  const Mask pip = fittedGlyph(fonts, symbol, kPipHeight, kPipHeight * 1.4f);
  paintSymbol(card, pip, placeCentred(pip, 22, 21), symbol.colour, false);
  paintSymbol(card, pip, placeCentred(pip, kCardWidth - 22, kCardHeight - 21), symbol.colour, false);
  return card;
}

}  // namespace

std::vector<Canvas> paintCardFaces(FontBook& fonts) {
  std::vector<Canvas> faces;
  faces.reserve(kFaceSymbols.size());
  for (const FaceSymbol& symbol : kFaceSymbols) faces.push_back(paintFace(fonts, symbol));
  return faces;
}

}  // namespace art

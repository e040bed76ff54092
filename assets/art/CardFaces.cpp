/*
 * Paints one card picture for each entry of the symbol table, in table order. Each glyph is
 * measured, redrawn to fit its box, thickened if its strokes are thin, then placed by its ink and
 * painted as shadow, outline and body. The large symbol and the corner pips go through the same
 * steps.
 */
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
Mask fittedGlyph(FontBook& fonts, const FaceSymbol& symbol, float height, float width, int s) {
  if (!fonts.hasGlyph(kSymbolFont, symbol.codepoint))
    throw std::runtime_error(std::string("no glyph for ") + symbol.name);
  const Rect probe = fonts.glyph(kSymbolFont, kProbeSize, symbol.codepoint).bounds();
  // The tighter side decides. A probe 73 high and 70 wide in an 82 x 140 box gives min(1.12, 2)
  // and is redrawn at 112 pixels, sharper than enlarging the probe.
  const float scale = std::min(height / static_cast<float>(probe.h), width / static_cast<float>(probe.w));
  const Mask glyph = fonts.glyph(kSymbolFont, static_cast<int>(std::lround(kProbeSize * scale)), symbol.codepoint);
  Mask ink = glyph.padded(kMargin * s);
  // Weights are meant for the probe size, so they scale with the glyph. Padding comes first to
  // give the thicker strokes room.
  if (symbol.weight > 0) ink = ink.dilated(symbol.weight * scale);
  return ink;
}

// Lays `ink` so that its covered part is centred on (cx, cy); returns the top-left corner.
Vec placeCentred(const Mask& ink, float cx, float cy) {
  const Rect b = ink.bounds();
  // Whole pixels, so the integer casts in paintSymbol lose nothing.
  return {std::round(cx - b.x - b.w / 2.f), std::round(cy - b.y - b.h / 2.f)};
}

void paintSymbol(Canvas& card, const Mask& ink, Vec at, Rgb colour, bool withShadow, int s) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  if (withShadow) card.paint(ink.blurred(2 * s), x + 2 * s, y + 3 * s, Rgb{60, 45, 20}, 0.35f);
  // The wider, darker copy must go under the body, which leaves only its rim showing.
  card.paint(ink.dilated(1.4f * s), x, y, darker(colour, 0.5f));
  const Rect b = ink.bounds();
  // Shaders receive canvas rows, so the ink's top is moved by y. The minimum span of 1 avoids
  // dividing by zero for empty ink.
  const float top = static_cast<float>(y + b.y), span = static_cast<float>(std::max(b.h, 1));
  card.paint(ink, x, y, [=](int, int py) {
    const float t = std::clamp((static_cast<float>(py) - top) / span, 0.f, 1.f);
    return mix(lighter(colour, 0.22f), darker(colour, 0.12f), t);
  });
}

Canvas paintFace(FontBook& fonts, const FaceSymbol& symbol, int s) {
  const int w = kCardWidth * s, h = kCardHeight * s;
  Canvas card(w, h, kFeltCorner);
  card.paint(cardOutline(w, h, 0, 8.f * s), 0, 0,
             [h](int, int y) { return mix(kCardTop, kCardBottom, static_cast<float>(y) / h); });
  card.paint(cardLine(w, h, 5.5f * s, 5.f * s, 1.5f * s), 0, 0, lighter(symbol.colour, 0.35f));

  const Mask big = fittedGlyph(fonts, symbol, kSymbolHeight * s, kSymbolWidth * s, s);
  paintSymbol(card, big, placeCentred(big, w / 2.f, h / 2.f), symbol.colour, true, s);

  // One mask serves both corners; the second pip mirrors the first one's position but stays
  // upright.
  const Mask pip = fittedGlyph(fonts, symbol, kPipHeight * s, kPipHeight * s * 1.4f, s);
  paintSymbol(card, pip, placeCentred(pip, 22.f * s, 21.f * s), symbol.colour, false, s);
  paintSymbol(card, pip, placeCentred(pip, static_cast<float>(w - 22 * s), static_cast<float>(h - 21 * s)),
              symbol.colour, false, s);
  return card;
}

}  // namespace

std::vector<Canvas> paintCardFaces(FontBook& fonts, int scale) {
  std::vector<Canvas> faces;
  faces.reserve(kFaceSymbols.size());
  for (const FaceSymbol& symbol : kFaceSymbols) faces.push_back(paintFace(fonts, symbol, scale));
  return faces;
}

}  // namespace art

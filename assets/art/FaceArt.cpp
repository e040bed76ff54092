#include "assets/art/FaceArt.h"

#include <algorithm>
#include <cmath>

#include "assets/art/CardStock.h"

namespace art {
namespace {

constexpr Rgb kPaperTop{255, 252, 244};
constexpr Rgb kPaperBottom{240, 233, 216};
constexpr Rgb kFrameLine{214, 200, 172};
constexpr Rgb kShadow{70, 50, 30};
// Drawings keep this far from the card's edge (card units), inside its frame line.
constexpr int kSafeMargin = 7;
// How far of the soft shadow must stay inside too, right and down.
constexpr int kShadowReach = 1;

// Signed distances of a shape at every pixel, in pixels.
class DistanceField {
 public:
  DistanceField(const shape::Shape& s, int width, int height, int scale)
      : width_(width), height_(height), d_(static_cast<std::size_t>(width) * height) {
    const float unit = 1.f / static_cast<float>(scale);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        d_[static_cast<std::size_t>(y) * width + x] = s(Vec{(x + 0.5f) * unit, (y + 0.5f) * unit}) * scale;
  }
  // The coverage of the shape grown by `grow` pixels.
  Mask mask(float grow) const {
    Mask m(width_, height_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        m.at(x, y) = std::clamp(0.5f + grow - d_[static_cast<std::size_t>(y) * width_ + x], 0.f, 1.f);
    return m;
  }
  void uniteInto(std::vector<float>& all) const {
    for (std::size_t i = 0; i < d_.size(); ++i) all[i] = std::min(all[i], d_[i]);
  }

 private:
  int width_, height_;
  std::vector<float> d_;
};

Canvas blankCard(int scale) {
  const int w = kCardWidth * scale, h = kCardHeight * scale;
  Canvas card(w, h);
  card.fill([h](int, int y) { return mix(kPaperTop, kPaperBottom, static_cast<float>(y) / h); });
  const float s = static_cast<float>(scale);
  card.paint(cardLine(w, h, 5.5f * s, 4 * s, 1.2f * s), 0, 0, kFrameLine);
  return card;
}

// Lit from above: lighter at the top of the part, a little darker at its foot.
Shader litFrom(const Mask& cover, Rgb colour) {
  const Rect b = cover.bounds(0.5f);
  const float top = static_cast<float>(b.y), span = static_cast<float>(std::max(b.h, 1));
  return [=](int, int y) {
    const float t = std::clamp((static_cast<float>(y) - top) / span, 0.f, 1.f);
    return t < 0.5f ? mix(lighter(colour, 0.28f), colour, t * 2) : mix(colour, darker(colour, 0.14f), t * 2 - 1);
  };
}

void paintShadow(Canvas& card, const std::vector<float>& united, int scale) {
  const int w = card.width(), h = card.height();
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      m.at(x, y) = std::clamp(0.5f + kOutline * scale - united[static_cast<std::size_t>(y) * w + x], 0.f, 1.f);
  // The shadow falls on the card inside its frame line only.
  const Mask shadow = m.blurred(2 * scale);
  const float s = static_cast<float>(scale);
  const Mask inside = cardOutline(w, h, 6.5f * s, 3 * s);
  Mask kept(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) kept.at(x, y) = shadow.sample(x - 2 * scale, y - 3 * scale) * inside.at(x, y);
  card.paint(kept, 0, 0, kShadow, 0.28f);
}

// The drawing's inked extent, outline and shadow included, in card units.
Rect inkedExtent(const FaceArt& art) {
  Mask all(kCardWidth, kCardHeight);
  for (const FacePart& part : art.parts)
    all = all.unitedWith(DistanceField(part.shape, kCardWidth, kCardHeight, 1).mask(kOutline));
  const Rect b = all.bounds(0.02f);
  return {b.x, b.y, b.w + kShadowReach, b.h + kShadowReach};
}

// A drawing that strays past the safe area is shrunk about its middle and moved just far
// enough to lie inside it.
shape::Shape fitted(const shape::Shape& s, Rect extent) {
  const Rect safe{kSafeMargin, kSafeMargin, kCardWidth - 2 * kSafeMargin, kCardHeight - 2 * kSafeMargin};
  const float k = std::min({1.f, static_cast<float>(safe.w) / extent.w, static_cast<float>(safe.h) / extent.h});
  const Vec middle{extent.x + extent.w / 2.f, extent.y + extent.h / 2.f};
  const float halfW = extent.w * k / 2, halfH = extent.h * k / 2;
  const Vec to{std::clamp(middle.x, safe.x + halfW, safe.right() - halfW),
               std::clamp(middle.y, safe.y + halfH, safe.bottom() - halfH)};
  if (k == 1 && to.x == middle.x && to.y == middle.y) return s;
  return [=](Vec p) { return s(middle + (p - to) * (1 / k)) * k; };
}

}  // namespace

Canvas paintFaceArt(const FaceArt& art, int scale) {
  Canvas card = blankCard(scale);
  const int w = card.width(), h = card.height();
  const Rect extent = inkedExtent(art);
  std::vector<DistanceField> fields;
  std::vector<float> united(static_cast<std::size_t>(w) * h, 1e9f);
  for (const FacePart& part : art.parts) {
    fields.emplace_back(fitted(part.shape, extent), w, h, scale);
    if (part.finish == Finish::Inked) fields.back().uniteInto(united);
  }
  paintShadow(card, united, scale);
  for (std::size_t i = 0; i < art.parts.size(); ++i) {
    const FacePart& part = art.parts[i];
    const Mask cover = fields[i].mask(0);
    if (part.finish == Finish::Inked) {
      card.paint(fields[i].mask(kOutline * static_cast<float>(scale)), 0, 0, kInk);
      card.paint(cover, 0, 0, litFrom(cover, part.colour));
    } else {
      card.paint(cover, 0, 0, part.colour);
    }
  }
  return card;
}

}  // namespace art

#include "assets/art/TitleSparkles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/art/CardStock.h"
#include "assets/art/Random.h"

namespace art {
namespace {

constexpr int kSize = 200;
constexpr int kFrames = 153;
constexpr float kPi = std::numbers::pi_v<float>;
// The part that shows: the left 100 columns and the top 82 rows; the panels cover the rest.
constexpr int kShownColumns = 100;
constexpr int kShownRows = 82;
constexpr int kSparkles = 28;

int delayOf(int frame) { return frame % 3 == 2 && frame < 150 ? 40 : 30; }

Palette starlight() {
  Palette p;
  p.transparentIndex = 0;
  p.colours[0] = Rgb{255, 0, 255};  // never painted
  p.colours[1] = Rgb{0, 0, 0};
  putRamp(p, 2, 4, Rgb{61, 59, 53}, Rgb{244, 236, 214});  // ivory card and its edges
  putRamp(p, 6, 3, Rgb{70, 10, 18}, Rgb{178, 42, 58});    // crimson back
  p.colours[9] = Rgb{24, 30, 62};                         // navy medallion
  p.colours[10] = Rgb{44, 52, 98};
  putRamp(p, 11, 9, Rgb{40, 28, 6}, Rgb{255, 250, 230});   // gold light to white
  putRamp(p, 20, 5, Rgb{10, 40, 60}, Rgb{170, 240, 255});  // cyan light
  putRamp(p, 25, 4, Rgb{90, 14, 22}, Rgb{236, 60, 74});    // heart red
  p.colours[29] = Rgb{236, 229, 212};
  p.colours[30] = Rgb{253, 250, 242};
  p.colours[31] = Rgb{222, 178, 82};
  return p;
}

struct MiniCard {
  const Canvas* picture;
  Vec centre;
  float degrees;
};

struct Sparkle {
  Vec at;
  float size;
  int start;     // frame of its first light
  int duration;  // frames it stays lit
  bool cyan;
};

// Sparkles round the shown part, each lit once per loop at a time of its own.
std::vector<Sparkle> scatterSparkles() {
  Random random(0x53504B4Cu);
  std::vector<Sparkle> sparkles;
  for (int i = 0; i < kSparkles; ++i) {
    Sparkle s;
    const bool inColumn = random.unit() < 0.6f;
    s.at = inColumn ? Vec{random.between(8, kShownColumns - 8), random.between(8, kSize - 8)}
                    : Vec{random.between(kShownColumns, kSize - 8), random.between(8, kShownRows - 8)};
    s.size = random.between(6, 13);
    s.start = i * kFrames / kSparkles + random.below(5);
    s.duration = 20 + random.below(14);
    s.cyan = random.unit() < 0.3f;
    sparkles.push_back(s);
  }
  return sparkles;
}

// 0 when dark, 1 at the peak; wraps round the loop.
float lightOf(const Sparkle& s, int frame) {
  const int t = (frame - s.start + kFrames) % kFrames;
  if (t >= s.duration) return 0;
  const float phase = std::sin(kPi * static_cast<float>(t) / s.duration);
  return phase * phase;
}

// A four-pointed star with a round core, as brightness 0..1 at distance d from its centre.
float starShape(Vec d, float size) {
  const float r = length(d);
  const float core = std::exp(-(r * r) / (0.18f * size * size));
  const float arms = std::exp(-std::abs(d.x) / (0.08f * size)) * std::exp(-(d.y * d.y) / (size * size)) +
                     std::exp(-std::abs(d.y) / (0.08f * size)) * std::exp(-(d.x * d.x) / (size * size));
  return std::min(1.f, core + arms);
}

// The pixels a sparkle can light, clipped to the picture.
Rect boxOf(const Sparkle& s, int size) {
  const int reach = static_cast<int>(s.size * 1.3f);
  const int left = std::max(0, static_cast<int>(s.at.x) - reach), top = std::max(0, static_cast<int>(s.at.y) - reach);
  const int right = std::min(size - 1, static_cast<int>(s.at.x) + reach);
  const int bottom = std::min(size - 1, static_cast<int>(s.at.y) + reach);
  return {left, top, right - left + 1, bottom - top + 1};
}

void addSparkle(Canvas& c, const Sparkle& s, float light) {
  const Rgb colour = s.cyan ? Rgb{170, 240, 255} : Rgb{255, 240, 190};
  const Rect box = boxOf(s, c.width());
  for (int y = box.y; y < box.bottom(); ++y)
    for (int x = box.x; x < box.right(); ++x) {
      const float v = starShape(Vec{x + 0.5f, y + 0.5f} - s.at, s.size * (0.6f + 0.4f * light)) * light;
      c.blend(x, y, colour, v);
    }
}

// Where a card drawn with drawRotated() lands.
Mask coverageOf(const Canvas& card, const Mask& shape, Vec centre, float radians, int size) {
  Canvas cover(size, size);
  cover.drawRotated(Canvas(card.width(), card.height(), Rgb{255, 255, 255}), shape, centre, radians);
  Mask m(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) m.at(x, y) = cover.at(x, y).r / 255.f;
  return m;
}

Mask sparkleReach(const std::vector<Sparkle>& sparkles, int size, int scale) {
  return Mask::fromShape(size, size, [&](Vec p) {
    float d = 1e9f;
    for (const Sparkle& s : sparkles) d = std::min(d, sdf::circle(p, s.at, s.size * 1.3f + scale));
    return d;
  });
}

// Sparkles are placed in 1x pixels, so that every scale shows the same ones.
std::vector<Sparkle> scaled(std::vector<Sparkle> sparkles, int scale) {
  for (Sparkle& s : sparkles) {
    s.at = s.at * scale;
    s.size *= scale;
  }
  return sparkles;
}

}  // namespace

Animation paintTitleSparkles(const Canvas& cardBack, const std::vector<Canvas>& faces, int scale) {
  constexpr float kDegree = kPi / 180;
  const int s = scale, size = kSize * s;
  const Canvas back = cardBack.shrunk(4), heart = faces[1].shrunk(4), star = faces[0].shrunk(4);
  const std::array<MiniCard, 3> cards{
      {{&back, Vec{44, 150} * s, -78}, {&heart, Vec{50, 52} * s, 14}, {&star, Vec{140, 40} * s, -12}}};
  Canvas still(size, size);
  Mask reach(size, size);
  const Mask shape = cardOutline(back.width(), back.height(), 0, 2.5f * s);
  for (const MiniCard& card : cards) {
    still.drawRotated(*card.picture, shape, card.centre, card.degrees * kDegree);
    reach =
        reach.unitedWith(coverageOf(*card.picture, shape, card.centre, card.degrees * kDegree, size).dilated(1.f * s));
  }
  const std::vector<Sparkle> sparkles = scaled(scatterSparkles(), s);
  reach = reach.unitedWith(sparkleReach(sparkles, size, s));

  Animation a;
  a.width = size;
  a.height = size;
  a.palette = starlight();
  // Mapping colours to the palette is per pixel, so only what the sparkles touch is mapped anew.
  const std::vector<std::uint8_t> stillIndices = a.palette.indexed(still, reach);
  for (int f = 0; f < kFrames; ++f) {
    Canvas c = still;
    std::vector<std::uint8_t> indices = stillIndices;
    for (const Sparkle& sparkle : sparkles)
      if (const float light = lightOf(sparkle, f); light > 0) addSparkle(c, sparkle, light);
    for (const Sparkle& sparkle : sparkles) {
      if (lightOf(sparkle, f) <= 0) continue;
      const Rect box = boxOf(sparkle, size);
      for (int y = box.y; y < box.bottom(); ++y)
        for (int x = box.x; x < box.right(); ++x)
          indices[static_cast<std::size_t>(y) * size + x] = a.palette.indexedAt(c, reach, x, y);
    }
    a.frames.push_back({std::move(indices), delayOf(f)});
  }
  return a;
}

}  // namespace art

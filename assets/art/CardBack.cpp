#include "assets/art/CardBack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assets/art/CardStock.h"

namespace art {
namespace {

constexpr Rgb kIvory{246, 238, 218};
constexpr Rgb kEdge{150, 120, 84};  // the card's cut edge, so that overlapping cards part
constexpr Rgb kCrimson{138, 18, 34};
constexpr Rgb kCrimsonLight{180, 42, 58};
constexpr Rgb kGold{222, 178, 82};
constexpr Rgb kNavy{24, 30, 62};
constexpr float kLatticeStep = 13;

// Draws in card units on a picture `scale` times the card's size.
class BackPainter {
 public:
  BackPainter(FontBook& fonts, int scale)
      : fonts_(fonts), s_(static_cast<float>(scale)), back_(kCardWidth * scale, kCardHeight * scale, kIvory) {}

  Canvas paint() {
    paintRim();
    paintField();
    paintMedallion();
    return std::move(back_);
  }

 private:
  int w() const { return back_.width(); }
  int h() const { return back_.height(); }
  // A mask of a shape given in card units.
  Mask shape(const std::function<float(Vec)>& d) const {
    return Mask::fromShape(w(), h(), [&](Vec p) { return d(p * (1 / s_)) * s_; });
  }

  void paintRim() {
    back_.fill([this](int, int y) { return mix(kIvory, darker(kIvory, 0.06f), static_cast<float>(y) / h()); });
    const Vec c{kCardWidth / 2.f, kCardHeight / 2.f};
    back_.paint(shape([c](Vec p) { return 0.6f - std::abs(sdf::roundedBox(p, c, c, 0) + 0.6f); }), 0, 0, kEdge);
    back_.paint(cardLine(w(), h(), 3 * s_, 1.5f * s_, s_), 0, 0, Rgb{206, 188, 150});
  }

  void paintField() {
    back_.paint(cardOutline(w(), h(), 6 * s_, 3 * s_), 0, 0, [this](int x, int y) {
      const float dx = (x - w() / 2.f) / w(), dy = (y - h() / 2.f) / h();
      return mix(kCrimsonLight, kCrimson, std::min(1.f, std::sqrt(dx * dx + dy * dy) * 1.6f));
    });
    const Mask inside = cardOutline(w(), h(), 9 * s_, 2 * s_);
    const Mask lines = shape([](Vec p) {
      const float u = (p.x + p.y) / kLatticeStep, v = (p.x - p.y) / kLatticeStep;
      const float du = std::abs(u - std::round(u)), dv = std::abs(v - std::round(v));
      return std::min(du, dv) * kLatticeStep / std::sqrt(2.f) - 0.6f;
    });
    const Mask gems = shape([](Vec p) {
      const float u = (p.x + p.y) / kLatticeStep, v = (p.x - p.y) / kLatticeStep;
      const Vec nearest{(std::round(u) + std::round(v)) * kLatticeStep / 2,
                        (std::round(u) - std::round(v)) * kLatticeStep / 2};
      return length(p - nearest) - 1.3f;
    });
    back_.paint(within(lines, inside), 0, 0, Rgb{204, 70, 84}, 0.55f);
    back_.paint(within(gems, inside), 0, 0, kGold, 0.85f);
    back_.paint(cardLine(w(), h(), 9 * s_, 2 * s_, 1.2f * s_), 0, 0, kGold);
  }

  static Mask within(const Mask& m, const Mask& area) {
    Mask out(m.width(), m.height());
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x) out.at(x, y) = m.at(x, y) * area.at(x, y);
    return out;
  }

  void paintMedallion() {
    const Vec c{kCardWidth / 2.f, kCardHeight / 2.f};
    auto ellipse = [c](float rx, float ry) {
      return [=](Vec p) { return (length(Vec{(p.x - c.x) / rx, (p.y - c.y) / ry}) - 1) * std::min(rx, ry); };
    };
    const int one = static_cast<int>(s_);
    back_.paint(shape(ellipse(40, 30)).blurred(2 * one), one, 2 * one, Rgb{40, 0, 8}, 0.6f);
    back_.paint(shape(ellipse(39, 29)), 0, 0, kGold);
    back_.paint(shape(ellipse(36, 26)), 0, 0, [this](int, int y) {
      return mix(Rgb{44, 52, 98}, kNavy, (y / s_ - 34) / 52.f);
    });
    const auto ring = ellipse(32, 22);
    back_.paint(shape([ring](Vec p) { return std::abs(ring(p)) - 0.5f; }), 0, 0, kGold, 0.7f);

    const Mask letter = fonts_.text("DejaVu Serif:bold:italic", 40 * one, "Z").padded(4 * one);
    const Rect ink = letter.bounds();
    const int x = static_cast<int>(std::lround(c.x * s_ - ink.x - ink.w / 2.f));
    const int y = static_cast<int>(std::lround(c.y * s_ - ink.y - ink.h / 2.f));
    back_.paint(letter.blurred(one), x + one, y + 2 * one, Rgb{0, 0, 0}, 0.6f);
    back_.paint(letter, x, y, [y, ink](int, int py) {
      return mix(Rgb{255, 232, 150}, Rgb{200, 140, 40},
                 std::clamp((py - y - ink.y) / static_cast<float>(ink.h), 0.f, 1.f));
    });
  }

  FontBook& fonts_;
  float s_;
  Canvas back_;
};

}  // namespace

Canvas paintCardBack(FontBook& fonts, int scale) {
  if (scale < 1) throw std::invalid_argument("the card back needs a scale of 1 or more");
  return BackPainter(fonts, scale).paint();
}

}  // namespace art

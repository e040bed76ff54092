#include "assets/art/MenuBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "assets/art/MenuBarLayout.h"
#include "assets/art/ValueNoise.h"

namespace art {
namespace {

enum class DigitMode { SetSize, Level };

struct TextStyle {
  const char* font;
  int pixels;
  int baseline;  // in panel coordinates
};

const TextStyle& styleOf(LabelKind kind) {
  static constexpr TextStyle gameType{"Liberation Sans:bold", 12, 42};
  static constexpr TextStyle digit{"Liberation Sans:bold", 16, 43};
  static constexpr TextStyle music{"Liberation Sans:bold", 13, 44};
  static constexpr TextStyle command{"Liberation Sans:bold", 15, 38};
  switch (kind) {
    case LabelKind::GameType:
      return gameType;
    case LabelKind::Digit:
      return digit;
    case LabelKind::Music:
      return music;
    case LabelKind::Command:
      return command;
  }
  return gameType;
}

constexpr TextStyle kHeading{"Liberation Sans:bold", 10, 17};
constexpr TextStyle kHint{"Liberation Sans:italic", 11, 39};

constexpr Rgb kLabel{214, 216, 230};
constexpr Rgb kHeadingColour{196, 162, 92};
constexpr Rgb kHintColour{130, 128, 160};
constexpr Rgb kBright{255, 222, 110};
constexpr Rgb kGlow{255, 150, 30};

// The bar's ground depends only on the pixel, so the overlay and every mark cut from a bar of
// their own match the bar beneath them exactly. (x, y) is a pixel of a bar drawn `s` times larger.
Rgb ground(int x, int y, int s) {
  const int height = kMenuBarHeight * s;
  const float t = static_cast<float>(y) / (height - 1);
  Rgb c = mix(Rgb{46, 42, 76}, Rgb{14, 13, 28}, std::pow(t, 0.8f));
  if (y < s) c = Rgb{86, 80, 128};
  if (y >= height - 2 * s) c = y >= height - s ? Rgb{120, 92, 40} : Rgb{206, 166, 82};
  const float brushed = valueNoise(x / (60.f * s), y / (3.f * s), 71) - 0.5f;
  return c * (1 + brushed * 0.10f);
}

// Panel coordinates (1x) to the pixels of a bar picture drawn `s` times larger.
Rect toBar(Rect r, int s) { return Rect{r.x, r.y - kMenuBarTop, r.w, r.h} * s; }

class BarPainter {
 public:
  // `groundOf` is the bar's bare ground at `scale`, the same for every bar.
  BarPainter(FontBook& fonts, DigitMode mode, int scale, const Canvas& groundOf)
      : fonts_(fonts), mode_(mode), s_(scale), bar_(groundOf) {}

  Canvas paint(const MenuLabel* highlighted) {
    paintSeparators();
    paintHeadings();
    for (const MenuLabel& label : kMenuLabels)
      if (shows(label)) paintLabel(label, &label == highlighted);
    return bar_;
  }

 private:
  bool shows(const MenuLabel& label) const {
    if (label.rows == DigitRows::LevelOnly) return mode_ == DigitMode::Level;
    if (label.rows == DigitRows::SetSizeOnly) return mode_ == DigitMode::SetSize;
    return true;
  }

  // Text whose baseline is `style.baseline`, centred on `centreX` (both 1x panel coordinates);
  // returns the mask and its top-left corner in bar pixels.
  std::pair<Mask, Vec> typeset(const TextStyle& style, const std::string& text, float centreX) {
    const int pad = 4 * s_, pixels = style.pixels * s_;
    Mask ink = fonts_.text(style.font, pixels, text).padded(pad);
    const Rect b = ink.bounds();
    const float x = std::round(centreX * s_ - b.x - b.w / 2.f);
    const float y = static_cast<float>((style.baseline - kMenuBarTop) * s_ - fonts_.ascent(style.font, pixels) - pad);
    return {std::move(ink), Vec{x, y}};
  }

  void paintText(const TextStyle& style, const std::string& text, float centreX, Rgb colour) {
    auto [ink, at] = typeset(style, text, centreX);
    bar_.paint(ink, static_cast<int>(at.x) + s_, static_cast<int>(at.y) + s_, Rgb{0, 0, 0}, 0.6f);
    bar_.paint(ink, static_cast<int>(at.x), static_cast<int>(at.y), colour);
  }

  void paintSeparators() {
    for (int x : {349, 657, 760})
      for (int y = 6 * s_; y < 44 * s_; ++y) {
        const float fade = std::sin(static_cast<float>(y - 6 * s_) / (38.f * s_) * 3.14159f);
        for (int dx = 0; dx < s_; ++dx) {
          bar_.blend(x * s_ + dx, y, Rgb{0, 0, 0}, 0.6f * fade);
          bar_.blend((x + 1) * s_ + dx, y, Rgb{130, 120, 180}, 0.45f * fade);
        }
      }
  }

  void paintHeadings() {
    paintText(kHeading, "GAME TYPE", 183, kHeadingColour);
    paintText(kHeading, "MUSIC", 707, kHeadingColour);
    if (mode_ == DigitMode::SetSize) {
      paintText(kHeading, "CARDS PER SET", 433, kHeadingColour);
      paintText(kHint, "equal cards make a set", 552, kHintColour);
    } else {
      paintText(kHeading, "COMPUTER LEVEL", 420, kHeadingColour);
      paintText(kHint, "1 easy  \u2013  5 hard", 540, kHintColour);
    }
  }

  void paintLabel(const MenuLabel& label, bool highlighted) {
    const TextStyle& style = styleOf(label.kind);
    const float centreX = label.target.x + label.target.w / 2.f;
    const Rect place = toBar(label.place, s_);
    if (label.kind == LabelKind::Command) paintButton(place, highlighted);
    if (!highlighted) {
      paintText(style, label.text, centreX, kLabel);
      return;
    }
    auto [ink, at] = typeset(style, label.text, centreX);
    const Rect inner = insetBy(place, s_);
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // Everything the highlight adds stays inside the mark, so the mark's edge matches the bar.
    bar_.paint(within(ink.dilated(1.f * s_).blurred(2 * s_), x, y, inner), x, y, kGlow, 0.8f);
    bar_.paint(within(ink, x + s_, y + s_, inner), x + s_, y + s_, Rgb{40, 16, 0}, 0.8f);
    const Rect b = ink.bounds();
    bar_.paint(within(ink, x, y, inner), x, y, [y, b](int, int py) {
      return mix(Rgb{255, 246, 200}, kBright, std::clamp((py - y - b.y) / static_cast<float>(b.h), 0.f, 1.f));
    });
    if (label.kind != LabelKind::Command) paintUnderline(ink.bounds(), x, inner);
  }

  // A bar under the highlighted text, kept inside the mark.
  void paintUnderline(Rect ink, int x, Rect inner) {
    const int y = std::min(inner.bottom() - 2 * s_, (styleOf(LabelKind::Digit).baseline - kMenuBarTop + 3) * s_);
    for (int px = x + ink.x - s_; px < x + ink.right() + s_; ++px)
      if (px >= inner.x && px < inner.right())
        for (int dy = 0; dy < s_; ++dy) {
          bar_.blend(px, y + dy, kBright, 0.95f);
          bar_.blend(px, y + s_ + dy, kGlow, 0.5f);
        }
  }

  // The outline of a command button; lit when highlighted. The three buttons share one height
  // so that they line up, whatever the height of their pictures.
  void paintButton(Rect place, bool lit) {
    const float top = static_cast<float>((21 - kMenuBarTop) * s_), bottom = static_cast<float>((46 - kMenuBarTop) * s_);
    const float radius = 6.f * s_, rimWidth = 0.6f * s_;
    const Vec centre{place.x + place.w / 2.f, (top + bottom) / 2};
    const Vec half{place.w / 2.f - 2 * s_, (bottom - top) / 2};
    const Mask face =
        Mask::fromShape(bar_.width(), bar_.height(), [=](Vec p) { return sdf::roundedBox(p, centre, half, radius); });
    const Mask rim = Mask::fromShape(bar_.width(), bar_.height(), [=](Vec p) {
      return std::abs(sdf::roundedBox(p, centre, half, radius)) - rimWidth;
    });
    if (!lit) {
      bar_.paint(rim, 0, 0, Rgb{110, 104, 150}, 0.6f);
      return;
    }
    const Rect inner = insetBy(place, s_);
    bar_.paint(within(face.dilated(1.f * s_).blurred(2 * s_), 0, 0, inner), 0, 0, kGlow, 0.6f);
    bar_.paint(face, 0, 0, [=](int, int y) {
      return mix(Rgb{120, 76, 24}, Rgb{54, 30, 12}, std::clamp((y - place.y) / static_cast<float>(place.h), 0.f, 1.f));
    });
    bar_.paint(rim, 0, 0, Rgb{255, 214, 120});
  }

  static Rect insetBy(Rect r, int d) { return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; }

  // `mask`, laid at (x, y), with everything outside `area` (bar coordinates) removed.
  static Mask within(const Mask& mask, int x, int y, Rect area) {
    Mask m = mask;
    for (int my = 0; my < m.height(); ++my)
      for (int mx = 0; mx < m.width(); ++mx)
        if (!area.contains(x + mx, y + my)) m.at(mx, my) = 0;
    return m;
  }

  FontBook& fonts_;
  DigitMode mode_;
  int s_;
  Canvas bar_;
};

DigitMode modeShowing(const MenuLabel& label) {
  return label.rows == DigitRows::LevelOnly ? DigitMode::Level : DigitMode::SetSize;
}

// Every label must sit inside its click target, or the mark and the click would miss it.
void checkFits(FontBook& fonts, const MenuLabel& label, int s) {
  const TextStyle& style = styleOf(label.kind);
  const Rect ink = fonts.text(style.font, style.pixels * s, label.text).bounds();
  const Rect target = label.target * s;
  const int top = style.baseline * s - fonts.ascent(style.font, style.pixels * s) + ink.y;
  if (ink.w > target.w - 2 * s || top < target.y || top + ink.h > target.bottom())
    throw std::logic_error(std::string("menu label \"") + label.text + "\" (" + std::to_string(ink.w) + " x " +
                           std::to_string(ink.h) + " at y " + std::to_string(top) + ") does not fit its click target");
}

}  // namespace

MenuPictures paintMenuBar(FontBook& fonts, int scale) {
  for (const MenuLabel& label : kMenuLabels) checkFits(fonts, label, scale);
  Canvas bare(kMenuBarWidth * scale, kMenuBarHeight * scale);
  bare.fill([scale](int x, int y) { return ground(x, y, scale); });
  MenuPictures pictures;
  pictures.bar = BarPainter(fonts, DigitMode::SetSize, scale, bare).paint(nullptr);
  pictures.levelOverlay =
      BarPainter(fonts, DigitMode::Level, scale, bare).paint(nullptr).cropped(toBar(kLevelOverlay, scale));
  for (const MenuLabel& label : kMenuLabels) {
    const Canvas lit = BarPainter(fonts, modeShowing(label), scale, bare).paint(&label);
    pictures.marks.emplace_back(label.mark, lit.cropped(toBar(label.place, scale)));
  }
  return pictures;
}

}  // namespace art

#pragma once
// The game's name and other display lettering: gold with a dark rim, a soft glow and a shadow.
#include <string>
#include <string_view>

#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

struct Lettering {
  std::string font = "DejaVu Serif:bold";
  int pixels = 48;
  Rgb top{255, 240, 170};
  Rgb bottom{206, 138, 30};
  Rgb rim{70, 36, 0};
  Rgb glow{255, 180, 70};
  float glowStrength = 0.35f;
  int scale = 1;  // `pixels` and every width of the effects are multiplied by it
};

// Paints `text` with its ink centred on `centre` (in picture pixels); returns where its ink lies.
Rect paintLettering(Canvas& canvas, FontBook& fonts, std::string_view text, Vec centre, const Lettering& style);

}  // namespace art

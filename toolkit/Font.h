#pragma once
#include <string>

#include "toolkit/Color.h"

namespace tk {

// A font as the window asks for it; the back end finds the nearest installed face.
struct Font {
  std::string face = "MS Sans Serif";
  int height = 11;  // character height in pixels
  bool bold = false;
  bool italic = false;
  Color color = colors::windowText;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace tk

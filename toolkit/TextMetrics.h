#pragma once
// Measures text for labels that size themselves; the back end supplies the real fonts' figures.
#include <string>

#include "toolkit/Font.h"
#include "toolkit/Geometry.h"

namespace tk {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual Point measure(const Font& font, const std::string& text) const = 0;
};

// An estimate good enough for headless runs: average glyph width about half the height.
class EstimatedTextMetrics final : public TextMetrics {
 public:
  Point measure(const Font& font, const std::string& text) const override {
    int per = (font.height * (font.bold ? 6 : 5) + 5) / 10;
    return {static_cast<int>(text.size()) * per, font.height + font.height / 4 + 1};
  }
};

}  // namespace tk

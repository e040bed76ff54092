#include "toolkit/Label.h"

#include "toolkit/Form.h"

namespace tk {

void Label::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  fitText();
  invalidate();
}

void Label::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  fitText();
  invalidate();
}

void Label::setFontColor(Color c) {
  Font f = font_;
  f.color = c;
  setFont(f);
}

void Label::setAutoSize(bool a) {
  autoSize_ = a;
  fitText();
}

void Label::fitText() {
  if (!autoSize_ || !form()) return;
  Point size = form()->textMetrics().measure(font_, caption_);
  setBounds({left(), top(), size.x, size.y});
}

}  // namespace tk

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

// A new colour does not change the text's size.
void Label::setFontColor(Color c) {
  if (c == font_.color) return;
  font_.color = c;
  invalidate();
}

void Label::setAutoSize(bool a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  fitText();
}

void Label::setTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  invalidate();
}

void Label::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  invalidate();
}

void Label::setAlignment(Align a) {
  if (a == align_) return;
  align_ = a;
  invalidate();
}

void Label::fitText() {
  if (!autoSize_ || !form()) return;
  Point size = form()->textMetrics().measure(font_, caption_);
  setBounds({left(), top(), size.x, size.y});
}

}  // namespace tk

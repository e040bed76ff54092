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
  autoSize_ = a;
  fitText();
}

void Label::fitText() {
  if (!autoSize_ || !form()) return;
  Point size = form()->textMetrics().measure(font_, caption_);
  setBounds({left(), top(), size.x, size.y});
}

}  // namespace tk

/*
 * Changes a label's look and, with auto size on, refits its bounds when the caption or font
 * changed.
 */
#include "toolkit/Label.h"

#include "toolkit/Form.h"

namespace tk {

void Label::setCaption(std::string c) {
  if (changeLook(caption_, std::move(c))) fitText();
}

void Label::setFont(const Font& f) {
  if (changeLook(font_, f)) fitText();
}

// A new colour does not change the text's size.
void Label::setFontColor(Color c) { changeLook(font_.color, c); }

void Label::setAutoSize(bool a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  fitText();
}

void Label::setTransparent(bool t) { changeLook(transparent_, t); }
void Label::setColor(Color c) { changeLook(color_, c); }
void Label::setAlignment(Align a) { changeLook(align_, a); }

void Label::fitText() {
  // Measuring needs the form's text metrics, so a label without a form keeps its bounds. The top
  // left corner stays put whatever the alignment.
  if (!autoSize_ || !form()) return;
  Point size = form()->textMetrics().measure(font_, caption_);
  setBounds({left(), top(), size.x, size.y});
}

}  // namespace tk

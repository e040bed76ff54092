#include "toolkit/Panel.h"

namespace tk {

void Panel::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  invalidate();
}

void Panel::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  invalidate();
}

void Panel::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  invalidate();
}

void Panel::setFontColor(Color c) {
  if (c == font_.color) return;
  font_.color = c;
  invalidate();
}

void Panel::setBevels(Bevel outer, Bevel inner) {
  if (outer == outer_ && inner == inner_) return;
  outer_ = outer;
  inner_ = inner;
  layoutChildren();
  invalidate();
}

}  // namespace tk

/*
 * Changes a panel's look and, for bevels, its layout.
 */
#include "toolkit/Panel.h"

namespace tk {

void Panel::setColor(Color c) { changeLook(color_, c); }

void Panel::setCaption(std::string c) { changeLook(caption_, std::move(c)); }

void Panel::setFont(const Font& f) { changeLook(font_, f); }

void Panel::setFontColor(Color c) { changeLook(font_.color, c); }

void Panel::setBevels(Bevel outer, Bevel inner) {
  if (outer == outer_ && inner == inner_) return;
  outer_ = outer;
  inner_ = inner;
  // Both bevels must be stored first: clientArea() shrinks by bevelWidth(), so the children's room
  // depends on them.
  layoutChildren();
  invalidate();
}

}  // namespace tk

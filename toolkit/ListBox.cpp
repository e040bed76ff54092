#include "toolkit/ListBox.h"

namespace tk {

void ListBox::setItems(std::vector<std::string> items) {
  if (items == items_) return;
  items_ = std::move(items);
  invalidate();
}

void ListBox::setItem(std::size_t i, std::string text) {
  if (i < items_.size() && items_[i] == text) return;
  if (i >= items_.size()) items_.resize(i + 1);
  items_[i] = std::move(text);
  invalidate();
}

void ListBox::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  invalidate();
}

void ListBox::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  invalidate();
}

void ListBox::setItemHeight(int h) {
  if (h == itemHeight_) return;
  itemHeight_ = h;
  invalidate();
}

void ListBox::setBorder(bool b) {
  if (b == border_) return;
  border_ = b;
  invalidate();
}

}  // namespace tk

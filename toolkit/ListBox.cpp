/*
 * Changes a list box's items and look, mostly by handing the field and its new value to
 * changeLook.
 */
#include "toolkit/ListBox.h"

namespace tk {

void ListBox::setItems(std::vector<std::string> items) { changeLook(items_, std::move(items)); }

void ListBox::setItem(std::size_t i, std::string text) {
  if (i < items_.size()) {
    changeLook(items_[i], std::move(text));
    return;
  }
  // An index past the end grows the list with empty lines: with 2 items, setting item 4 leaves
  // items 2 and 3 blank.
  items_.resize(i + 1);
  items_[i] = std::move(text);
  invalidate();
}

void ListBox::setFont(const Font& f) { changeLook(font_, f); }
void ListBox::setColor(Color c) { changeLook(color_, c); }
void ListBox::setItemHeight(int h) { changeLook(itemHeight_, h); }
void ListBox::setBorder(bool b) { changeLook(border_, b); }

}  // namespace tk

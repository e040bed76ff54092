#include "toolkit/EditField.h"

#include "toolkit/Keys.h"

namespace tk {

void EditField::setText(std::string t) {
  text_ = std::move(t);
  caret_ = text_.size();
  invalidate();
}

void EditField::keyDown(int key) {
  if (onKeyDown) onKeyDown(key);
  switch (key) {
    case keys::Backspace:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    case keys::Delete:
      if (caret_ < text_.size()) text_.erase(caret_, 1);
      break;
    case keys::Left:
      if (caret_ > 0) --caret_;
      break;
    case keys::Right:
      if (caret_ < text_.size()) ++caret_;
      break;
    case keys::Home:
      caret_ = 0;
      break;
    case keys::End:
      caret_ = text_.size();
      break;
    default:
      return;
  }
  invalidate();
}

void EditField::typeText(const std::string& chars) {
  text_.insert(caret_, chars);
  caret_ += chars.size();
  invalidate();
}

}  // namespace tk

#include "toolkit/EditField.h"

#include "toolkit/ControlCharacters.h"
#include "toolkit/Keys.h"

namespace tk {

void EditField::setText(std::string t) {
  text_ = withoutControlCharacters(t);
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

void EditField::typeText(std::string_view chars) {
  const std::string kept = withoutControlCharacters(chars);
  if (kept.empty()) return;
  text_.insert(caret_, kept);
  caret_ += kept.size();
  invalidate();
}

std::string EditField::pastedLine(std::string_view pasted) {
  return std::string(pasted.substr(0, pasted.find_first_of("\r\n")));
}

}  // namespace tk

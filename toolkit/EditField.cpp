#include "toolkit/EditField.h"

#include "toolkit/Keys.h"

namespace tk {
namespace {

bool isControl(char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }

std::string withoutControls(std::string_view chars) {
  std::string out;
  for (char c : chars)
    if (!isControl(c)) out += c;
  return out;
}

}  // namespace

void EditField::setText(std::string t) {
  text_ = withoutControls(t);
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
  const std::string kept = withoutControls(chars);
  if (kept.empty()) return;
  text_.insert(caret_, kept);
  caret_ += kept.size();
  invalidate();
}

std::string EditField::pastedLine(std::string_view pasted) {
  return std::string(pasted.substr(0, pasted.find_first_of("\r\n")));
}

}  // namespace tk

#include "toolkit/EditField.h"

#include <algorithm>

#include "toolkit/ControlCharacters.h"
#include "toolkit/Form.h"
#include "toolkit/Keys.h"

namespace tk {

void EditField::setText(std::string t) {
  std::string kept = withoutControlCharacters(t);
  if (kept == text_ && caret_ == text_.size()) return;
  text_ = std::move(kept);
  caret_ = text_.size();
  keepCaretInView();
  invalidate();
}

void EditField::setFont(const Font& f) {
  if (changeLook(font_, f)) keepCaretInView();
}

void EditField::setColor(Color c) { changeLook(color_, c); }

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
  keepCaretInView();
  invalidate();
}

bool EditField::takes(int key, keys::Modifiers held) {
  if (held.alt || (held.ctrl && key >= 'A' && key <= 'Z')) return false;
  return key != keys::Escape && key != keys::Tab && key != keys::Up && key != keys::Down;
}

void EditField::typeText(std::string_view chars) {
  const std::string kept = withoutControlCharacters(chars);
  if (kept.empty()) return;
  text_.insert(caret_, kept);
  caret_ += kept.size();
  keepCaretInView();
  invalidate();
}

// Scrolls as little as it takes: past the right edge the caret ends at that edge; past the left
// one, a quarter of the field comes back into view; and no blank room is left at the right
// while text lies hidden to the left.
void EditField::keepCaretInView() {
  if (!form()) return;
  const TextMetrics& metrics = form()->textMetrics();
  const int room = std::max(1, width() - 2 * textInset - 1);  // the caret's own column included
  const int caretX = metrics.measure(font_, text_.substr(0, caret_)).x;
  const int textWidth = metrics.measure(font_, text_).x;
  if (caretX - scroll_ > room) scroll_ = caretX - room;
  if (caretX < scroll_) scroll_ = std::max(0, caretX - room / 4);
  if (textWidth - scroll_ < room) scroll_ = std::max(0, textWidth - room);
}

std::string EditField::pastedLine(std::string_view pasted) {
  return std::string(pasted.substr(0, pasted.find_first_of("\r\n")));
}

}  // namespace tk

#pragma once
// A one-line text field with a caret. Key presses go to its key-down event first; the field
// then edits its text with the keys it knows. Text holds single-byte characters and never a
// control character (below 32, or 127): typed or pasted ones are dropped.
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/Color.h"
#include "toolkit/Control.h"
#include "toolkit/Font.h"

namespace tk {

class EditField : public Control {
 public:
  explicit EditField(std::string name) : Control(std::move(name), Layer::Windowed) {}

  const std::string& text() const { return text_; }
  void setText(std::string t);
  std::size_t caret() const { return caret_; }

  // The key-down event and the name of the handler bound to it.
  std::function<void(int key)> onKeyDown;
  std::string keyDownHandler;

  void keyDown(int key);
  // Inserts the characters at the caret and moves the caret past them.
  void typeText(std::string_view chars);

  // The part of a pasted text that a one-line field takes: everything before its first line break.
  static std::string pastedLine(std::string_view pasted);

  Font font;
  Color color = colors::white;

 private:
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace tk

#pragma once
// A one-line text field with a caret. Key presses go to its key-down event first; the field
// then edits its text with the keys it knows. Text holds single-byte characters and never a
// control character (below 32, or 127): typed or pasted ones are dropped. Text wider than the
// field scrolls, so that the caret is always inside it.
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/Color.h"
#include "toolkit/Control.h"
#include "toolkit/Font.h"
#include "toolkit/Keys.h"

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
  // Whether a field with the focus takes a key: every key but those that leave it (Escape, Tab,
  // Up and Down), the window's commands (Ctrl with a letter) and every key held with Alt, so
  // that Alt+Enter does not count as Enter.
  static bool takes(int key, keys::Modifiers held);
  // Inserts the characters at the caret and moves the caret past them.
  void typeText(std::string_view chars);

  // The part of a pasted text that a one-line field takes: everything before its first line break.
  static std::string pastedLine(std::string_view pasted);

  // The text starts `textInset` pixels in from the field's left edge, less the scroll offset, and
  // shows within `textArea()` (the field inside its bevels).
  static constexpr int textInset = 4;
  Rect textArea() const { return Rect{0, 0, width(), height()}.inset(2); }
  int scrollOffset() const { return scroll_; }

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Color color() const { return color_; }
  void setColor(Color c);
  bool opaque() const override { return true; }
  // A disabled field is drawn greyed, without its caret.
  bool showsEnabledState() const override { return true; }
  void accept(ControlVisitor& v) const override { v.visit(*this); }

 protected:
  void onResized() override { keepCaretInView(); }

 private:
  void keepCaretInView();

  Font font_;
  Color color_ = colors::white;
  std::string text_;
  std::size_t caret_ = 0;
  int scroll_ = 0;
};

}  // namespace tk

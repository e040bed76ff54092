#pragma once
// A push button. The game keeps its buttons hidden and uses them as flags and handler holders.
#include <string>

#include "toolkit/Control.h"
#include "toolkit/Font.h"

namespace tk {

class Button : public Control {
 public:
  explicit Button(std::string name) : Control(std::move(name), Layer::Windowed) {}

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { changeLook(caption_, std::move(c)); }
  const Font& font() const { return font_; }
  void setFont(const Font& f) { changeLook(font_, f); }

 private:
  std::string caption_;
  Font font_;
};

}  // namespace tk

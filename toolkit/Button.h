#pragma once
// A push button. The game keeps its buttons hidden and uses them as flags and handler holders.
#include "toolkit/Control.h"
#include "toolkit/Font.h"

namespace tk {

class Button : public Control {
 public:
  explicit Button(std::string name) : Control(std::move(name), Layer::Windowed) {}
  std::string caption;
  Font font;
};

}  // namespace tk

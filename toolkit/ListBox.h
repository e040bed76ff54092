#pragma once
// A list of text lines, one per item, drawn top-down at a fixed item height.
#include <string>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Control.h"
#include "toolkit/Font.h"

namespace tk {

class ListBox : public Control {
 public:
  explicit ListBox(std::string name) : Control(std::move(name), Layer::Windowed) {}

  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    invalidate();
  }
  void setItem(std::size_t i, std::string text) {
    if (i >= items_.size()) items_.resize(i + 1);
    items_[i] = std::move(text);
    invalidate();
  }
  Font font;
  Color color = colors::white;
  int itemHeight = 16;
  bool border = true;
  bool opaque() const override { return true; }
  void accept(ControlVisitor& v) const override { v.visit(*this); }

 private:
  std::vector<std::string> items_;
};

}  // namespace tk

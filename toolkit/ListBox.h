/*
 * Holds the lines and look of a list as plain state that a visitor reads through the getters. The
 * box reports itself opaque whatever its colour or border, so occlusion lets it hide what lies
 * beneath, and its Windowed layer is hit before graphic siblings.
 */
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
  void setItems(std::vector<std::string> items);
  // Accepts an index beyond the last item and extends the list to reach it.
  void setItem(std::size_t i, std::string text);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Color color() const { return color_; }
  void setColor(Color c);
  int itemHeight() const { return itemHeight_; }
  void setItemHeight(int h);
  bool border() const { return border_; }
  void setBorder(bool b);
  bool opaque() const override { return true; }
  void accept(ControlVisitor& v) const override { v.visit(*this); }

 private:
  std::vector<std::string> items_;
  Font font_;
  Color color_ = colors::white;
  int itemHeight_ = 16;
  bool border_ = true;
};

}  // namespace tk

#pragma once
// A group of exclusive choices. Setting the item index to a new value runs the click handler
// before the setter returns; setting the value it already has does nothing.
#include <string>
#include <vector>

#include "toolkit/Control.h"

namespace tk {

class RadioGroup : public Control {
 public:
  RadioGroup(std::string name, std::string caption, std::vector<std::string> items, int columns, int index)
      : Control(std::move(name), Layer::Windowed),
        caption_(std::move(caption)),
        items_(std::move(items)),
        columns_(columns),
        index_(index) {}

  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& items() const { return items_; }
  int columns() const { return columns_; }
  int itemIndex() const { return index_; }
  void setItemIndex(int index) {
    if (index == index_) return;
    index_ = index;
    click();
  }

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int columns_;
  int index_;
};

}  // namespace tk

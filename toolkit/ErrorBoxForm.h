#pragma once
// The window of the error box: a frame, a title bar with the caption, the error icon, the text
// in lines, and an OK button. OK, Enter, Space and Escape close it.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Form.h"

namespace tk {

class Panel;

class ErrorBoxForm : public Form {
 public:
  ErrorBoxForm(Application& app, const std::string& caption, std::string_view text);

  // The text as the box shows it, one entry per line.
  const std::vector<std::string>& lines() const { return lines_; }
  Panel& okButton() const { return *ok_; }
  void dismiss() { hideWindow(); }

 private:
  void closeOnKey(int key);

  std::vector<std::string> lines_;
  Panel* ok_ = nullptr;
};

}  // namespace tk

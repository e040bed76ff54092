#pragma once
// The box that shows an error no handler caught.
#include <string>
#include <string_view>

namespace tk {

class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void show(const std::string& caption, const std::string& text) = 0;
};

// The error's text with a full stop appended when its last character sorts after ".".
inline std::string errorBoxText(std::string_view what) {
  std::string text(what);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tk

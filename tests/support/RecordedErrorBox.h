#pragma once
// An error box for tests: it keeps every message it is asked to show.
#include <string>
#include <vector>

#include "toolkit/ErrorBox.h"

namespace testing_support {

class RecordedErrorBox final : public tk::ErrorBox {
 public:
  struct Message {
    std::string caption, text;
  };
  void show(const std::string& caption, const std::string& text) override { messages.push_back({caption, text}); }
  std::vector<Message> messages;
};

}  // namespace testing_support

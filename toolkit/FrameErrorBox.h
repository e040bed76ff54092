#pragma once
// The error box for an event loop that runs once per frame and so cannot wait inside a handler
// (the browser's): every error is written to a stream, and shown in a modal box window that is
// up when show() returns. Errors that come while a box is up wait their turn and show one after
// another, oldest first, as the boxes of a waiting loop would.
#include <deque>
#include <ostream>
#include <string>
#include <utility>

#include "toolkit/Application.h"
#include "toolkit/ErrorBox.h"

namespace tk {

class FrameErrorBox final : public ErrorBox {
 public:
  explicit FrameErrorBox(std::ostream& echo) : echo_(echo) {}

  // Boxes show once the application is known; before that, errors are only written.
  void attach(Application& app) { app_ = &app; }
  void show(const std::string& caption, const std::string& text) override;
  // Once a frame, after the handlers: lets closed boxes go and puts up the next waiting one.
  void frame();

 private:
  void open(const std::pair<std::string, std::string>& box);

  std::ostream& echo_;
  Application* app_ = nullptr;
  std::deque<std::pair<std::string, std::string>> waiting_;  // caption, text
};

}  // namespace tk

#pragma once
// What a modal window needs from the event loop of the back end: the windows put on screen as
// they stand, then input and drawing, without timers, for as long as the modal window is open.
#include <functional>

namespace tk {

class ModalLoop {
 public:
  virtual ~ModalLoop() = default;
  // Every shown window on screen and drawn as it is now.
  virtual void showWindows() = 0;
  // Handles input and draws until `open` turns false or the program is ending.
  virtual void runWhile(const std::function<bool()>& open) = 0;
};

}  // namespace tk

/*
 * Writes each error to the stream first, so a record remains when no window can open, then runs a
 * modal box if attached and not terminating.
 */
#include "toolkit/ModalErrorBox.h"

#include <exception>

#include "toolkit/ErrorBoxForm.h"

namespace tk {

void ModalErrorBox::show(const std::string& caption, const std::string& text) {
  echo_ << caption << ": " << text << std::endl;
  if (!app_ || !loop_ || app_->terminated()) return;
  try {
    app_->runModal(std::make_unique<ErrorBoxForm>(*app_, caption, text), *loop_);
  } catch (const std::exception& e) {
    echo_ << caption << ": the error cannot be shown on the screen (" << e.what() << ")" << std::endl;
    // Set before terminate().
    failed_ = true;
    app_->terminate();
  }
}

}  // namespace tk

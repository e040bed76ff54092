#include "toolkit/ModalErrorBox.h"

#include "toolkit/ErrorBoxForm.h"

namespace tk {

void ModalErrorBox::show(const std::string& caption, const std::string& text) {
  echo_ << caption << ": " << text << std::endl;
  if (!app_ || !loop_ || app_->terminated()) return;
  app_->runModal(std::make_unique<ErrorBoxForm>(*app_, caption, text), *loop_);
}

}  // namespace tk

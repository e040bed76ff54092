/*
 * Writes an error to the stream at once, then opens its box or queues it; frame opens the next one
 * when no modal form is left.
 */
#include "toolkit/FrameErrorBox.h"

#include <memory>

#include "toolkit/ErrorBoxForm.h"

namespace tk {

void FrameErrorBox::show(const std::string& caption, const std::string& text) {
  echo_ << caption << ": " << text << std::endl;
  if (!app_ || app_->terminated()) return;
  // Waiting errors hold back a new one too, or it would overtake them.
  if (app_->modalForm() || !waiting_.empty()) {
    waiting_.emplace_back(caption, text);
    return;
  }
  open({caption, text});
}

void FrameErrorBox::frame() {
  if (!app_) return;
  app_->removeHiddenModals();
  if (app_->modalForm() || waiting_.empty() || app_->terminated()) return;
  const auto next = std::move(waiting_.front());
  waiting_.pop_front();
  open(next);
}

void FrameErrorBox::open(const std::pair<std::string, std::string>& box) {
  app_->openModal(std::make_unique<ErrorBoxForm>(*app_, box.first, box.second));
}

}  // namespace tk

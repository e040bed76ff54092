#pragma once
// The real program's error box: every error is written to a stream (standard error), and, once
// the box is attached to the application and its event loop, shown in a modal box window.
#include <ostream>

#include "toolkit/Application.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/ModalLoop.h"

namespace tk {

class ModalErrorBox final : public ErrorBox {
 public:
  explicit ModalErrorBox(std::ostream& echo) : echo_(echo) {}

  // Boxes show while the attachment lives.
  class Attachment {
   public:
    explicit Attachment(ModalErrorBox& box) : box_(box) {}
    ~Attachment() {
      box_.app_ = nullptr;
      box_.loop_ = nullptr;
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

   private:
    ModalErrorBox& box_;
  };
  [[nodiscard]] Attachment attach(Application& app, ModalLoop& loop) {
    app_ = &app;
    loop_ = &loop;
    return Attachment(*this);
  }

  void show(const std::string& caption, const std::string& text) override;
  // A box that could not be shown (no font to draw it, a window that cannot be drawn on) ends
  // the program: the player would see nothing of the errors that follow.
  bool failed() const { return failed_; }

 private:
  std::ostream& echo_;
  Application* app_ = nullptr;
  ModalLoop* loop_ = nullptr;
  bool failed_ = false;
};

}  // namespace tk

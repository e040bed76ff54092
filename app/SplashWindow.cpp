#include "app/SplashWindow.h"

#include "view/HandlerBinding.h"

namespace app {

TForm2::TForm2(tk::Application& app, std::function<void()> createMainWindow, tk::ImageRef picture)
    : tk::Form(app, "Form2", "Loading..."),
      createMainWindow_(std::move(createMainWindow)),
      ui_(view::buildSplashWindow(*this)) {
  ui_.StorBild1->setImage(std::move(picture));
  view::Handlers h;
  h.events["Timer1Timer"] = [this] { Timer1Timer(); };
  h.events["FormActivate"] = [this] { FormActivate(); };
  view::bindHandlers(*this, h);
}

void TForm2::Timer1Timer() {
  try {
    createMainWindow_();
  } catch (...) {
    // A main window that cannot be built is reported once, and the program ends.
    ui_.Timer1->stop();
    close();
    throw;
  }
  ui_.Timer1->stop();
}

}  // namespace app

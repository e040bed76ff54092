#pragma once
// The splash window: the program's primary window. One second after it is made, its timer
// builds and shows the main window, once.
#include <functional>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "view/WindowDefinitions.h"

namespace app {

class TForm2 : public tk::Form {
 public:
  TForm2(tk::Application& app, std::function<void()> createMainWindow, tk::ImageRef picture);

  void Timer1Timer();
  void FormActivate() {}

 private:
  std::function<void()> createMainWindow_;
  view::SplashControls ui_;
};

}  // namespace app

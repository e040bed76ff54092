#pragma once
// The whole program above the platform: the application, the shared state it owns, and the
// two windows. The platform supplies the clock, the error box, the sound and the pictures.
#include <filesystem>

#include "app/MainWindow.h"
#include "app/SharedState.h"
#include "app/SplashWindow.h"
#include "toolkit/Application.h"

namespace app {

struct ProgramServices {
  tk::Clock& clock;
  tk::ErrorBox& errors;
  SoundComponents& sound;
  tk::Random& random;
  PictureSource pictures;
  std::filesystem::path dataDir;  // where the high-score file lives; empty: the current directory
};

class Program {
 public:
  explicit Program(ProgramServices services);

  tk::Application& application() { return app_; }
  SharedState& shared() { return shared_; }
  TForm2& splash() { return *splash_; }
  TForm1* mainWindow() { return main_; }
  // Whether building the main window failed, which ends the program.
  bool mainWindowFailed() const { return mainWindowFailed_; }

  // Shows the splash window, as the event loop does when it starts.
  void start() { app_.start(); }

 private:
  void createMainWindow();

  ProgramServices services_;
  tk::Application app_;
  SharedState shared_;
  TForm2* splash_ = nullptr;
  TForm1* main_ = nullptr;
  bool mainWindowFailed_ = false;
};

}  // namespace app

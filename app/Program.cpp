/*
 * Creates the splash window at construction and gives it a callback that later creates and shows
 * the main window.
 */
#include "app/Program.h"

#include "view/PictureSlots.h"

namespace app {

Program::Program(ProgramServices services) : services_(std::move(services)), app_(services_.clock, services_.errors) {
  app_.title = "Zandrevo";
  tk::ImageRef splashPicture = services_.pictures ? services_.pictures(view::splashPictureSlot.name) : nullptr;
  splash_ = &app_.createForm<TForm2>(
      app_, [this] { createMainWindow(); }, splashPicture);
}

void Program::createMainWindow() {
  MainWindowServices s{shared_, services_.sound, services_.random, services_.pictures, services_.dataDir.string()};
  try {
    main_ = &app_.createForm<TForm1>(app_, *splash_, s);
  } catch (...) {
    // Recorded before the rethrow, since the splash window's timer handler catches the exception
    // only to close itself and throw it on.
    mainWindowFailed_ = true;
    throw;
  }
  main_->showWindow();
}

}  // namespace app

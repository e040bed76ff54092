#include "platform/XErrors.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace plat {
namespace {

int reportXError(Display* display, XErrorEvent* e) {
  char text[128] = {};
  XGetErrorText(display, e->error_code, text, sizeof text);
  std::fprintf(stderr, "zandrevo: X error ignored: %s (request %d, resource 0x%lx)\n", text, e->request_code,
               e->resourceid);
  return 0;
}

// The display is gone (its server ended, say): nothing can be shown any more. The process ends
// at once, without running the program's exit-time destructors while the picture worker may
// still be using what they destroy; what it had saved is on disk already.
int endOnLostDisplay(Display*) {
  static const char message[] = "zandrevo: the connection to the display was lost\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  _exit(1);
}

}  // namespace

bool keepGoingOnXErrors() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return false;
  XSetErrorHandler(reportXError);
  XSetIOErrorHandler(endOnLostDisplay);
  return true;
}

}  // namespace plat

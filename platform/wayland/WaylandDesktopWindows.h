#pragma once
// Full screen on Wayland, through SDL. A compositor puts a full-screen window beneath its panels
// once another window of the game (the splash) has come over it, and without the activation
// protocol SDL cannot give it the focus back. A window shown anew gets the focus, and full
// screen puts it above the panels again.
#include <memory>

#include "platform/DesktopWindows.h"

namespace plat {

std::unique_ptr<DesktopWindows> waylandDesktopWindows();

}  // namespace plat

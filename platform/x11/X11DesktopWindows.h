#pragma once
// Full screen on X11. SDL 2.26 reads the monitors once, at start-up, and never again: after a
// change of resolution its full screen would keep the old size. So the game hears of changes
// (RandR) on a connection of its own (on SDL's, the screen's change notices do not arrive), asks
// the server for the monitors as they are, covers its monitor itself, and asks the window
// manager for full screen through the desktop's standard (_NET_WM_STATE_FULLSCREEN), which puts
// the window above panels and task bars. Without a window manager the covering alone does it.
#include <memory>

#include "platform/DesktopWindows.h"

namespace plat {

std::unique_ptr<DesktopWindows> x11DesktopWindows();

// Before SDL starts: on an X display of several screens, SDL's monitor list begins with screen
// 0's whatever screen DISPLAY names (":0.1"). Then SDL is told to use the named screen alone.
void useOnlyTheScreenDisplayNames();

}  // namespace plat

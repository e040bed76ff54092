#pragma once
// The desktop's message bus. SDL connects to the session bus at start-up; where there is none
// (a bare X server, a remote shell), libdbus starts its own through dbus-launch, and that
// dbus-launch and its dbus-daemon go on running after the game has ended. Linux desktops
// (linux/) have one; Windows (windows/) has none to keep from starting.

namespace plat {

// Before SDL starts: when the environment names no session bus and the login's own bus socket
// ($XDG_RUNTIME_DIR/bus) is not there, tells libdbus that there is none, so it starts nothing.
// False when the environment could not be changed.
bool keepDBusFromStartingASessionBus();

}  // namespace plat

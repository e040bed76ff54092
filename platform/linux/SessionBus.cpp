#include "platform/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace plat {
namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// libdbus itself looks for this socket when no address is given.
bool loginBusThere() {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  if (!dir || *dir != '/') return false;
  struct stat s {};
  return stat((std::string(dir) + "/bus").c_str(), &s) == 0 && S_ISSOCK(s.st_mode);
}

}  // namespace

bool keepDBusFromStartingASessionBus() {
  if (set("DBUS_SESSION_BUS_ADDRESS") || loginBusThere()) return true;
  // An address of a kind libdbus does not know: connecting fails at once, without a launch.
  // GLib reads the same word as "no bus" should a library of the desktop look.
  return setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1) == 0;
}

}  // namespace plat

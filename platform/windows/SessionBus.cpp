// Windows has no session bus of the desktop: SDL starts none there.
#include "platform/SessionBus.h"

namespace plat {

bool keepDBusFromStartingASessionBus() { return true; }

}  // namespace plat

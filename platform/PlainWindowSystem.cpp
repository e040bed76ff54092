// A build without a window system of its own takes the plain SDL path.
#include "platform/PlainWindowSystem.h"

namespace plat {

std::unique_ptr<WindowSystem> WindowSystem::forThisBuild() { return std::make_unique<PlainWindowSystem>(); }

}  // namespace plat

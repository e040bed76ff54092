// Systems without shared-memory buffers of the game's own: the window surface or a renderer serve.
#include "platform/SharedMemoryPresenter.h"

namespace plat {

std::unique_ptr<Presenter> sharedMemoryPresenterFor(SDL_Window*) { return nullptr; }

}  // namespace plat

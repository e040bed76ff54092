#pragma once
// Where the system lets the game hand its window buffers of shared memory itself (Wayland), a
// presenter that does so: no renderer, no GL drawing, and the compositor told only which areas
// changed.
#include <memory>

#include "platform/Presenter.h"

namespace plat {

// A presenter on shared-memory buffers for `window`, or none where the window system has no such
// way. Throws, with the reason, where it has one but it cannot be set up.
std::unique_ptr<Presenter> sharedMemoryPresenterFor(SDL_Window* window);

}  // namespace plat

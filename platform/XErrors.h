#pragma once
// On X, a protocol error (a window already gone, say) is reported and the game goes on; the
// X library's default would end the program. A lost display ends it at once, saying so.

namespace plat {

// Call after the video subsystem is up; does nothing when SDL does not draw through X.
// Returns whether it does.
bool keepGoingOnXErrors();

}  // namespace plat

#pragma once
// Every sound of the library, rendered as float tracks (one per channel).
#include <vector>

#include "Track.h"

namespace synth {

using Channels = std::vector<Track>;  // one track for mono, two for left and right

Channels inGameMusic();
Channels titleTheme();
Channels setFoundChime();
Channels cardTurnFlick();
Channels missTones();
Channels sceneChangeSwoosh();
Channels clickTick();

}  // namespace synth

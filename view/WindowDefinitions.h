#pragma once
// The two windows as the game defines them: every control with its name, kind, place, size,
// look, state at start, stacking and the name of the handler bound to it.
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "view/MainControls.h"

namespace view {

// Builds the main window's controls and timers into `form` and returns the views on them.
MainControls buildMainWindow(tk::Form& form);

struct SplashControls {
  tk::Picture* StorBild1 = nullptr;
  tk::Timer* Timer1 = nullptr;
};
SplashControls buildSplashWindow(tk::Form& form);

// The nominal client size of the main window, for which its places are given.
inline constexpr int mainNominalWidth = 1013;
inline constexpr int mainNominalHeight = 658;
inline constexpr int splashWidth = 292;
inline constexpr int splashHeight = 146;

}  // namespace view

#pragma once
// Which display the game shows on. At start it is the one the player is using: the one under
// the pointer, else the primary. Later, when displays change, it is the one that holds most of
// the game's window, else the primary. Lists of displays name the primary first, as SDL does.
#include <cstddef>
#include <optional>
#include <vector>

#include "toolkit/Geometry.h"

namespace plat {

std::size_t displayUnder(const std::vector<tk::Rect>& displays, std::optional<tk::Point> pointer);
std::size_t displayHolding(const std::vector<tk::Rect>& displays, const tk::Rect& window);

// The displays as SDL knows them, in its order (the primary first); empty when it knows none.
std::vector<tk::Rect> sdlDisplays();
// Where the pointer is on the desktop, where the system can tell before the game has a window.
std::optional<tk::Point> pointerOnDesktop();

}  // namespace plat

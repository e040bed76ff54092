#pragma once
// The player's own folder of the installed Windows game, %APPDATA%\Zandrevo, where each player's
// high scores live: the Start-menu entry starts the game with kPlayerFolderOption. (A folder a
// shortcut starts in must exist already, so the game makes it itself.) Windows only
// (windows/PlayerFolder.cpp).
#include <string>
#include <string_view>

namespace plat {

inline constexpr std::string_view kPlayerFolderOption = "--player-folder";

// Makes the folder when missing and makes it the current one. Returns an empty text when that
// worked, else what failed.
std::string enterPlayerFolder();

}  // namespace plat

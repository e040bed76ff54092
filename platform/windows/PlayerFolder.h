#pragma once
// The player's own folder on Windows, %APPDATA%\Zandrevo: where the installed game keeps each
// player's high scores. The Start-menu entry asks for it (a folder a shortcut starts in must
// exist already, so the game makes it itself).
#include <string>

namespace plat::windows {

// Makes the folder when missing and makes it the current one. Returns an empty text when that
// worked, else what failed, for the error the program reports.
std::string enterPlayerFolder();

}  // namespace plat::windows

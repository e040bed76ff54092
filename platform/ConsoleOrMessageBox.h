#pragma once
// What the Windows game says without playing (its --help, its --version, a refused option, a
// player's folder it cannot enter) reaches the player where the game was started. The game is a
// program of the desktop, with no console of its own: the text goes to the output it was given
// (a file, a pipe, a console), else to the console of the program that started it, else into a
// message box (started from the Start menu or Explorer). Windows only
// (windows/ConsoleOrMessageBox.cpp).
#include <string>

namespace plat {

// Shows `text`, an error's when `error` (standard error, the error icon). Returns whether it
// was shown.
bool showOnConsoleOrInMessageBox(const std::string& text, bool error);

}  // namespace plat

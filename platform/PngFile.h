#pragma once
// Saves a surface as a PNG file: for screenshots of test runs.
#include <SDL.h>

#include <string>

namespace plat {

// Returns false when the file cannot be written.
bool savePng(SDL_Surface* surface, const std::string& path);

}  // namespace plat

#pragma once
// Where the faces the windows name are on this system: fontconfig's nearest installed faces.
#include <string>
#include <vector>

#include "toolkit/Font.h"

namespace plat {

// The files that may hold `font`, best first: the free face close to the one it names, then
// DejaVu Sans, then whatever sans face fontconfig gives; a family it cannot find is left out.
std::vector<std::string> fontFilesFor(const tk::Font& font);

}  // namespace plat

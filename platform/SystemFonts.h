#pragma once
// Where the faces the windows name are on this system, best first: fontconfig's nearest
// installed faces where it is (SystemFonts.cpp), the fonts shipped beside the program on Windows
// (windows/ShippedFonts.cpp).
#include <string>
#include <vector>

#include "toolkit/Font.h"

namespace plat {

std::vector<std::string> systemFontFiles(const tk::Font& font);

}  // namespace plat

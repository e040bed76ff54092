#pragma once
// Where the faces the windows name are in the browser: the font files the page put in /fonts.
#include <string>
#include <vector>

#include "toolkit/Font.h"

namespace plat {

// The files that may hold `font`, best first: the free face close to the one it names in the
// nearest style the page brought, then Liberation Sans; a file the page did not bring is left out.
std::vector<std::string> webFontFilesFor(const tk::Font& font);

}  // namespace plat

/*
 * Passes the lookup straight to fontconfig's search, which decides order and gaps.
 */
#include "platform/SystemFonts.h"

#include "platform/fontconfig/FontconfigFiles.h"

namespace plat {

std::vector<std::string> systemFontFiles(const tk::Font& font) { return fontFilesFor(font); }

}  // namespace plat

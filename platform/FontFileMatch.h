#pragma once
// The font file to open for a family and style: the nearest face the system has, or an empty
// name when it has none. Each system has its own way to find it.
#include <string>

namespace plat {

std::string matchFontFile(const std::string& family, bool bold, bool italic);

}  // namespace plat

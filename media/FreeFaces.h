#pragma once
// The free faces that stand in for the ones the windows name (which come with Windows, not here).
#include <string>

namespace media {

// The family close to `face`; a face with no stand-in is its own.
std::string freeFamilyFor(const std::string& face);

}  // namespace media

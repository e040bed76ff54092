/*
 * Swaps a few font names for free families by looking them up in a small table.
 */
#include "media/FreeFaces.h"

#include <array>
#include <utility>

namespace media {

std::string freeFamilyFor(const std::string& face) {
  static constexpr std::array<std::pair<const char*, const char*>, 4> kStandIns{{
      {"MS Sans Serif", "Liberation Sans"},
      {"Comic Sans MS", "Comic Neue"},
      {"Brush Script", "Dancing Script"},
      {"Courier", "Liberation Mono"},
  }};
  // The match is exact, including case; any other name comes back unchanged.
  for (const auto& [named, free] : kStandIns)
    if (face == named) return free;
  return face;
}

}  // namespace media

#pragma once
// What the high-score list shows before any result is entered.
#include <string>

namespace view {

// The placeholder line k (1..9): k dots, blanks, k dots.
inline std::string placeholderLine(int k) {
  return std::string(k, '.') + std::string(30 - 2 * k, ' ') + std::string(k, '.');
}

}  // namespace view

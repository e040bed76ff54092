#pragma once
// Numbers shown to the player live as decimal text in captions.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace game {

inline std::int32_t captionToInt(const std::string& text) {
  std::size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(text, &used, 10);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || v < INT32_MIN || v > INT32_MAX || text.front() == ' ')
    throw std::runtime_error("'" + text + "' is not a valid integer value");
  return static_cast<std::int32_t>(v);
}

template <class Captioned>
void incrementCaption(Captioned& c) {
  c.setCaption(std::to_string(captionToInt(c.caption()) + 1));
}

}  // namespace game

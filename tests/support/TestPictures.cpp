#include "tests/support/TestPictures.h"

namespace testing_support {

tk::ImageRef TestPictures::operator()(std::string_view slot) {
  if (auto it = made_.find(slot); it != made_.end()) return it->second;
  auto image = std::make_shared<tk::Image>();
  const bool card = slot == "Back" || (slot.size() >= 3 && slot.substr(0, 2) == "Rb");
  image->width = card ? 200 : 1;
  image->height = card ? 120 : 1;
  const auto colour = static_cast<std::uint32_t>(0xff000000u | (made_.size() + 1));
  image->frames.push_back({std::vector<std::uint32_t>(static_cast<std::size_t>(image->width) * image->height, colour), 0});
  made_.emplace(std::string(slot), image);
  return image;
}

}  // namespace testing_support

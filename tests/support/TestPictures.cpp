/*
 * Makes a plain picture the first time a slot is asked for and returns that same picture
 * afterwards, sized from the slot tables or, for other names, as a card face.
 */
#include "tests/support/TestPictures.h"

#include "view/PictureSlots.h"

namespace testing_support {

tk::ImageRef TestPictures::operator()(std::string_view slot) {
  if (auto it = made_.find(slot); it != made_.end()) return it->second;
  auto image = std::make_shared<tk::Image>();
  image->width = view::faceWidth;
  image->height = view::faceHeight;
  for (const view::PictureSlot& s : view::mainWindowPictureSlots)
    if (s.name == slot) image->width = s.width, image->height = s.height;
  if (slot == view::splashPictureSlot.name)
    image->width = view::splashPictureSlot.width, image->height = view::splashPictureSlot.height;
  // Opaque, and numbered by the pictures made so far: 0xff000001, then 0xff000002.
  const auto colour = static_cast<std::uint32_t>(0xff000000u | (made_.size() + 1));
  image->frames.push_back(
      {std::vector<std::uint32_t>(static_cast<std::size_t>(image->width) * image->height, colour), 0});
  made_.emplace(std::string(slot), image);
  return image;
}

}  // namespace testing_support

#pragma once
// The pictures built into the program, decoded once each on first use. The program decodes them
// all on a worker thread while the splash window shows, so the main window finds them ready.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/Image.h"

namespace render {

class EmbeddedPictures {
 public:
  // Gives the memory of a picture file decoded back to the system: the picture files lie in the
  // program's read-only data, 40 MB of it, and every page read stays counted in the process's
  // memory until then. The system's own way (platform/ProgramPages.h); none keeps them.
  using PageRelease = std::function<void(std::span<const std::uint8_t> file)>;
  explicit EmbeddedPictures(PageRelease release = {}) : release_(std::move(release)) {}

  // The decoded picture of a slot; null for a slot that has none. Throws on a damaged picture.
  // Twice-size pictures (named with "@2x") serve only to be resized from: they are decoded
  // afresh on each call and not kept.
  tk::ImageRef operator()(std::string_view slot);
  // Decodes every picture not decoded yet, but for the twice-size ones; safe to run beside operator().
  void decodeAll();

 private:
  tk::ImageRef decode(std::string_view slot) const;

  PageRelease release_;
  std::mutex mutex_;
  std::map<std::string, tk::ImageRef, std::less<>> decoded_;
};

}  // namespace render

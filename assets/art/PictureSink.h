#pragma once
// Writes finished pictures into the output folder, named after their slots.
#include <filesystem>
#include <string_view>

#include "assets/art/Canvas.h"
#include "assets/art/GifWriter.h"

namespace art {

class PictureSink {
 public:
  explicit PictureSink(std::filesystem::path folder);

  void bitmap(std::string_view slot, const Canvas& picture) const;
  void animation(std::string_view slot, const Animation& picture) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace art

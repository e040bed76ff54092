#pragma once
// The pictures the page brought beside the program: one file a slot in one folder ("Rb7.bmp",
// "Imageanim.gif", and the twice-size "Rb7@2x.bmp"), decoded once each on first use. Twice-size
// pictures serve only to be resized from: they are decoded afresh on each call and not kept.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "toolkit/Image.h"

namespace plat {

class PictureFolder {
 public:
  explicit PictureFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The decoded picture of a slot; null for a slot that has no file. Throws on a damaged picture.
  tk::ImageRef operator()(std::string_view slot);

 private:
  tk::ImageRef decode(std::string_view slot) const;

  std::filesystem::path folder_;
  std::map<std::string, tk::ImageRef, std::less<>> decoded_;
};

}  // namespace plat

#pragma once
// The pictures built into the program, decoded once each on first use.
#include <map>
#include <string>
#include <string_view>

#include "toolkit/Image.h"

namespace plat {

class EmbeddedPictures {
 public:
  // The decoded picture of a slot; null for a slot that has none. Throws on a damaged picture.
  tk::ImageRef operator()(std::string_view slot);

 private:
  std::map<std::string, tk::ImageRef, std::less<>> decoded_;
};

}  // namespace plat

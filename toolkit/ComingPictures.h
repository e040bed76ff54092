#pragma once
// Pictures a window is about to show, named so that a back end can get them ready for the screen
// before they are drawn: each fills a place of width x height (design pixels) inside
// `insideLines` 1-pixel lines of its parent's bevels.
#include <vector>

#include "toolkit/Image.h"

namespace tk {

struct ComingPicture {
  ImageRef image;
  int width = 0, height = 0;
  int insideLines = 0;
};

using ComingPictures = std::vector<ComingPicture>;

}  // namespace tk

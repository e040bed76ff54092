#pragma once
// The picture menu of the title screen: the bar with every heading and label (Imagemeny), the
// level overlay (ImageLevelmeny), and a highlighted copy of each label (the marks and commands)
// that reads as selected when laid over the bar at its place.
#include <string>
#include <utility>
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/FontBook.h"

namespace art {

struct MenuPictures {
  Canvas bar;
  Canvas levelOverlay;
  std::vector<std::pair<std::string, Canvas>> marks;  // slot name, picture
};

MenuPictures paintMenuBar(FontBook& fonts, int scale = 1);

}  // namespace art

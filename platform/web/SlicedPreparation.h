#pragma once
// Resizing the windows' pictures for the device on the browser's one thread: a slice of the
// pictures each frame while the splash window shows, so that the page keeps drawing and taking
// input. A picture drawn before its turn is resized when drawn.
#include <cstddef>
#include <vector>

#include "render/ScaledPictures.h"

namespace plat {

class SlicedPreparation {
 public:
  SlicedPreparation(render::ScaledPictures::Lookup pictures, render::ScaledPictures& scaled);
  // Starts over for pictures made for another scale.
  void restart(render::ScaledPictures& scaled);
  // Prepares pictures until `budgetMs` have passed (at least one); false once all are ready.
  bool slice(double budgetMs);

 private:
  render::ScaledPictures::Lookup pictures_;
  render::ScaledPictures* scaled_;
  std::vector<render::ScaledPictures::Use> uses_;
  std::size_t next_ = 0;
};

}  // namespace plat

/*
 * Walks a list of picture uses with an index kept between calls, so a slice continues where the
 * last one stopped.
 */
#include "platform/web/SlicedPreparation.h"

#include <emscripten.h>

namespace plat {

SlicedPreparation::SlicedPreparation(render::ScaledPictures::Lookup pictures, render::ScaledPictures& scaled)
    : pictures_(std::move(pictures)), scaled_(&scaled), uses_(render::windowPictureUses()) {
  // The splash window shows first: its picture is ready before anything is drawn.
  scaled_->prepare(pictures_, {render::splashPictureUse()});
}

void SlicedPreparation::restart(render::ScaledPictures& scaled) {
  scaled_ = &scaled;
  scaled_->prepare(pictures_, {render::splashPictureUse()});
  next_ = 0;
}

bool SlicedPreparation::slice(double budgetMs) {
  const double start = emscripten_get_now();
  while (next_ < uses_.size()) {
    scaled_->prepare(pictures_, {uses_[next_++]});
    // Checked only after a picture is done: with a budget of 6 ms and pictures of 4 ms, two are
    // prepared in 8 ms.
    if (emscripten_get_now() - start >= budgetMs) break;
  }
  return next_ < uses_.size();
}

}  // namespace plat

#include "render/PictureScales.h"

#include "render/PicturePreparation.h"

namespace render {
namespace {

bool same(const ScreenScale& a, const ScreenScale& b) {
  return a.numerator() == b.numerator() && a.denominator() == b.denominator();
}

}  // namespace

PictureScales::PictureScales(EmbeddedPictures& pictures, ScreenScale scale)
    : pictures_(pictures), current_(std::make_unique<ScaledPictures>(scale)) {
  start_ = preparePictures(pictures_, *current_);
}

PictureScales::~PictureScales() {
  if (start_.valid()) start_.wait();
  if (nextReady_.valid()) nextReady_.wait();
}

void PictureScales::prepare(ScreenScale scale) {
  if (same(scale, current_->scale()) && !next_) {
    wanted_.reset();
    return;
  }
  wanted_ = scale;
  if (!next_) startPreparing(scale);
}

void PictureScales::startPreparing(ScreenScale scale) {
  next_ = std::make_unique<ScaledPictures>(scale);
  ScaledPictures& next = *next_;
  EmbeddedPictures& pictures = pictures_;
  nextReady_ = std::async(std::launch::async, [&pictures, &next] {
    const auto lookup = [&pictures](std::string_view slot) { return pictures(slot); };
    next.prepare(lookup, {splashPictureUse()});
    next.prepare(lookup, windowPictureUses());
  });
}

bool PictureScales::takeReady() {
  if (!next_ || nextReady_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  std::unique_ptr<ScaledPictures> ready = std::move(next_);
  try {
    nextReady_.get();
  } catch (...) {
    wanted_.reset();
    throw;
  }
  if (!wanted_) return false;
  if (!same(*wanted_, ready->scale())) {
    // Asked for another scale meanwhile: that one next, unless it is the current one again.
    const ScreenScale wanted = *wanted_;
    prepare(wanted);
    return false;
  }
  // The start's worker may still be resizing into the pictures about to go.
  if (start_.valid()) start_.wait();
  current_ = std::move(ready);
  wanted_.reset();
  return true;
}

void PictureScales::waitForStart() {
  if (start_.valid()) start_.wait();
}

}  // namespace render

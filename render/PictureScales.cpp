#include "render/PictureScales.h"

#include <utility>

namespace render {
namespace {

bool same(const ScreenScale& a, const ScreenScale& b) {
  return a.numerator() == b.numerator() && a.denominator() == b.denominator();
}

// The worker first: it may still be resizing into the pictures.
void letGo(PictureScales::Scale& s) {
  s.worker.reset();
  s.pictures.reset();
}

}  // namespace

PictureScales::PictureScales(EmbeddedPictures& pictures, ScreenScale scale, std::function<void()> onArrival)
    : pictures_(pictures), onArrival_(std::move(onArrival)), current_(start(scale, true)) {}

PictureScales::Scale PictureScales::start(ScreenScale scale, bool splashAtOnce) {
  Scale s{std::make_unique<ScaledPictures>(scale), nullptr};
  s.pictures->shown().onArrival(onArrival_);
  s.worker = std::make_unique<PictureWorker>(pictures_, *s.pictures, splashAtOnce);
  return s;
}

void PictureScales::prepare(ScreenScale scale) {
  if (same(scale, current().scale()) && !next_.pictures) {
    wanted_.reset();
    return;
  }
  wanted_ = scale;
  if (!next_.pictures) next_ = start(scale, false);
}

bool PictureScales::takeReady() {
  if (!next_.pictures || !next_.pictures->prepared() || !current().prepared()) return false;
  Scale ready = std::exchange(next_, {});
  if (!wanted_) return false;
  if (!same(*wanted_, ready.pictures->scale())) {
    // Asked for another scale meanwhile: that one next, unless it is the current one again.
    const ScreenScale wanted = *wanted_;
    letGo(ready);
    prepare(wanted);
    return false;
  }
  letGo(current_);
  current_ = std::move(ready);
  wanted_.reset();
  current().shown().expect(coming_);  // its faces are known once its preparation is over
  return true;
}

void PictureScales::expect(const tk::ComingPictures& coming) {
  coming_ = coming;
  current().shown().expect(coming);
}

}  // namespace render

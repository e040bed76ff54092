#include "toolkit/Picture.h"

#include <algorithm>

#include "toolkit/Form.h"
#include "toolkit/Occlusion.h"

namespace tk {

void Picture::setImage(ImageRef image) {
  if (image == image_) return;
  image_ = std::move(image);
  loopMs_ = image_ ? image_->loopMs() : 0;
  frame_ = 0;
  frameStart_ = -1;
  canvas_.clear();
  markedFrame_ = 0;
  if (autoSize_ && image_) setBounds({left(), top(), image_->width, image_->height});
  if (form()) form()->animationsChanged();
  invalidate();
}

void Picture::setStretch(bool s) { changeLook(stretch_, s); }

void Picture::setAutoSize(bool a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  if (a && image_) setBounds({left(), top(), image_->width, image_->height});
}

void Picture::setTransparent(bool t) { changeLook(transparent_, t); }

// A layered animation's frames are painted on the canvas when its pixels are asked for: a
// window that draws the picture resized never asks.
const std::uint32_t* Picture::pixels() const {
  if (!image_ || image_->frames.empty()) return nullptr;
  if (!image_->layered) return image_->frames[frame_].pixels.data();
  const auto& frames = image_->frames;
  if (canvas_.empty() || frame_ < canvasFrame_) {
    canvas_ = frames[0].pixels;
    canvas_.resize(static_cast<std::size_t>(image_->width) * image_->height, 0u);
    canvasFrame_ = 0;
  }
  for (std::size_t k = canvasFrame_ + 1; k <= frame_; ++k) {
    const std::uint32_t* src = frames[k].pixels.data();
    for (const Span& run : frames[k].spans) {
      std::copy_n(src, run.length, canvas_.data() + static_cast<std::size_t>(run.y) * image_->width + run.x);
      src += run.length;
    }
  }
  canvasFrame_ = frame_;
  return canvas_.data();
}

// A layered animation moved on to `frame`: an own-size picture redraws only what the frames since
// the last one changed; a loop that starts over redraws it all.
void Picture::markFramesUpTo(std::size_t frame) {
  const bool restart = frame < markedFrame_;
  Rect changed;
  for (std::size_t k = markedFrame_ + 1; !restart && k <= frame; ++k) changed = changed.unite(image_->frames[k].area);
  markedFrame_ = frame;
  if (!restart && !changed.empty() && !stretch_)
    invalidateArea(changed.translated(windowRect().x, windowRect().y));
  else
    invalidate();
}

std::int64_t Picture::advanceAnimation(std::int64_t now) {
  if (!image_ || !image_->animated()) return -1;
  const std::int64_t due = advanceFrames(now);
  return nextSeenChange(due);
}

// The time the first frame from the one due at `due` on changes pixels that can be seen, or -1
// when none does: frames nobody sees need no wake-up, the next advance catches up with them.
std::int64_t Picture::nextSeenChange(std::int64_t due) const {
  const std::vector<Rect> seen = uncoveredParts(*this, windowRect());
  if (seen.empty()) return -1;
  // A whole-frame animation, or one stretched over the control, changes the whole picture.
  if (!image_->layered || stretch_) return due;
  const Rect place = windowRect();
  const std::size_t count = image_->frames.size();
  std::size_t k = (frame_ + 1) % count;
  for (std::size_t step = 0; step < count; ++step, k = (k + 1) % count) {
    // The first frame starts the loop over: it paints the whole picture.
    const Rect area = k == 0 ? Rect{0, 0, image_->width, image_->height} : image_->frames[k].area;
    if (meets(seen, area.translated(place.x, place.y))) return due;
    int delay = image_->frames[k].delayMs;
    due += delay > 0 ? delay : 10;
  }
  return -1;
}

void Picture::rest() { frameStart_ = -1; }

// Moves to the frame due at `now`; returns the time the next frame is due.
std::int64_t Picture::advanceFrames(std::int64_t now) {
  std::size_t before = frame_;
  if (frameStart_ < 0) {
    frameStart_ = now;
    frame_ = 0;
  }
  // A picture not advanced for a while (its window hidden) catches up to the frame of this moment,
  // loops included; a picture hidden itself rests and starts over when shown.
  const std::int64_t loop = loopMs_;
  if (loop > 0 && now - frameStart_ > loop) frameStart_ += (now - frameStart_) / loop * loop;
  for (;;) {
    int delay = image_->frames[frame_].delayMs;
    if (delay <= 0) delay = 10;
    if (now < frameStart_ + delay) {
      if (frame_ != before) {
        if (image_->layered)
          markFramesUpTo(frame_);
        else
          invalidate();
      }
      return frameStart_ + delay;
    }
    frameStart_ += delay;
    frame_ = (frame_ + 1) % image_->frames.size();
  }
}

}  // namespace tk

#include "toolkit/Picture.h"

namespace tk {

void Picture::setImage(ImageRef image) {
  if (image == image_) return;
  image_ = std::move(image);
  frame_ = 0;
  frameStart_ = -1;
  if (autoSize_ && image_) setBounds({left(), top(), image_->width, image_->height});
  invalidate();
}

void Picture::setStretch(bool s) {
  if (s == stretch_) return;
  stretch_ = s;
  invalidate();
}

void Picture::setAutoSize(bool a) {
  autoSize_ = a;
  if (a && image_) setBounds({left(), top(), image_->width, image_->height});
}

void Picture::setTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  invalidate();
}

std::int64_t Picture::advanceAnimation(std::int64_t now) {
  if (!image_ || !image_->animated()) return -1;
  if (frameStart_ < 0) frameStart_ = now;
  std::size_t before = frame_;
  // A picture that was hidden for a while catches up to the frame of this moment, loops included.
  std::int64_t loop = image_->loopMs();
  if (loop > 0 && now - frameStart_ > loop) frameStart_ += (now - frameStart_) / loop * loop;
  for (;;) {
    int delay = image_->frames[frame_].delayMs;
    if (delay <= 0) delay = 10;
    if (now < frameStart_ + delay) {
      if (frame_ != before) invalidate();
      return frameStart_ + delay;
    }
    frameStart_ += delay;
    frame_ = (frame_ + 1) % image_->frames.size();
  }
}

}  // namespace tk

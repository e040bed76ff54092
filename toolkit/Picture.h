#pragma once
// A picture control: shows a still or animated image at its own size or stretched to the control.
// Without an image it is an invisible click target.
#include <cstdint>

#include "toolkit/Control.h"
#include "toolkit/Image.h"

namespace tk {

class Picture : public Control {
 public:
  explicit Picture(std::string name) : Control(std::move(name), Layer::Graphic) {}

  const ImageRef& image() const { return image_; }
  // Takes over the content; an auto-size picture takes the image's size.
  void setImage(ImageRef image);
  void assign(const Picture& other) { setImage(other.image_); }
  void accept(ControlVisitor& v) const override { v.visit(*this); }

  bool stretch() const { return stretch_; }
  void setStretch(bool s);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a);
  // A transparent still picture leaves out the colour of its lower-left pixel.
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);

  // Animation: which frame shows, and when it came up. Advanced by the window while shown.
  std::size_t frame() const { return frame_; }
  // The pixels shown now (image width x height): the current frame, or for a layered animation
  // the frames up to the current one painted in turn. Null without an image.
  const std::uint32_t* pixels() const;
  // Moves to the frame due at `now`; returns the time the next frame that changes what can be
  // seen of the picture is due, or -1 for a still picture or one whose frames change nothing seen.
  std::int64_t advanceAnimation(std::int64_t now);
  // Not shown: the animation starts over at its first frame when the picture shows again, so a
  // picture shown by a timer's tick keeps step with that timer.
  void rest();

 private:
  ImageRef image_;
  bool stretch_ = false;
  bool autoSize_ = false;
  bool transparent_ = false;
  void markFramesUpTo(std::size_t frame);
  std::int64_t advanceFrames(std::int64_t now);
  std::int64_t nextSeenChange(std::int64_t due) const;

  std::size_t frame_ = 0;
  std::int64_t loopMs_ = 0;  // the image's, summed once: it is asked at every frame
  std::int64_t frameStart_ = -1;
  std::size_t markedFrame_ = 0;                // the frame whose changes were last marked for redrawing
  mutable std::vector<std::uint32_t> canvas_;  // layered animations only, painted up to canvasFrame_
  mutable std::size_t canvasFrame_ = 0;
};

}  // namespace tk

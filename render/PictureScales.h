#pragma once
// The pictures at the scale the windows are drawn at. At start every picture is decoded and
// resized on a worker thread while the splash window shows (drawing that needs one still being
// prepared waits for it). When the screen or the window takes a size of another scale, the
// pictures are resized for it on a worker thread while the windows go on being drawn with the
// old ones, which are let go once the new ones take over.
#include <future>
#include <memory>
#include <optional>

#include "render/EmbeddedPictures.h"
#include "render/ScaledPictures.h"
#include "render/ScreenScale.h"

namespace render {

class PictureScales {
 public:
  PictureScales(EmbeddedPictures& pictures, ScreenScale scale);
  ~PictureScales();
  PictureScales(const PictureScales&) = delete;
  PictureScales& operator=(const PictureScales&) = delete;

  ScaledPictures& current() { return *current_; }
  // Asks for the pictures at `scale`. One preparation runs at a time: asked again meanwhile,
  // the scale asked for last is prepared next.
  void prepare(ScreenScale scale);
  // Whether pictures for another scale than the current one are on their way.
  bool preparing() const { return wanted_.has_value(); }
  // When the pictures asked for last are ready they become the current ones: true. The old ones
  // are gone then, so whatever drew with them must be made anew. Rethrows a failed preparation.
  bool takeReady();
  // Waits until the start's preparation is over.
  void waitForStart();

 private:
  void startPreparing(ScreenScale scale);

  EmbeddedPictures& pictures_;
  std::unique_ptr<ScaledPictures> current_, next_;
  std::future<void> start_, nextReady_;
  std::optional<ScreenScale> wanted_;
};

}  // namespace render

#pragma once
// The pictures at the scale the windows are drawn at, each scale with a worker of its own
// (PictureWorker). When the screen or the window takes a size of another scale, the pictures are
// resized for it while the windows go on being drawn with the old ones, which are let go once the
// new ones take over. The pictures a window named as coming are named to the new scale too.
#include <functional>
#include <memory>
#include <optional>

#include "render/EmbeddedPictures.h"
#include "render/PicturePreparation.h"
#include "render/ScaledPictures.h"
#include "render/ScreenScale.h"
#include "toolkit/ComingPictures.h"

namespace render {

class PictureScales {
 public:
  // `onArrival`: called on a worker's thread whenever a picture resized when shown is ready.
  PictureScales(EmbeddedPictures& pictures, ScreenScale scale, std::function<void()> onArrival);
  PictureScales(const PictureScales&) = delete;
  PictureScales& operator=(const PictureScales&) = delete;

  // One scale's pictures and their worker; destroyed worker first.
  struct Scale {
    std::unique_ptr<ScaledPictures> pictures;
    std::unique_ptr<PictureWorker> worker;
  };

  ScaledPictures& current() { return *current_.pictures; }
  // Asks for the pictures at `scale`. One preparation runs at a time: asked again meanwhile,
  // the scale asked for last is prepared next.
  void prepare(ScreenScale scale);
  // Whether pictures for another scale than the current one are on their way.
  bool preparing() const { return wanted_.has_value(); }
  // When the pictures asked for last are ready (and the current ones' own preparation is over)
  // they become the current ones: true. The old ones are gone then, so whatever drew with them
  // must be made anew.
  bool takeReady();
  // The pictures a window is about to show, for the current scale and, once it takes over, the next.
  void expect(const tk::ComingPictures& coming);

 private:
  Scale start(ScreenScale scale, bool splashAtOnce);

  EmbeddedPictures& pictures_;
  std::function<void()> onArrival_;
  tk::ComingPictures coming_;
  Scale current_, next_;
  std::optional<ScreenScale> wanted_;
};

}  // namespace render

#include "render/PicturePreparation.h"

#include <exception>

namespace render {

PictureWorker::PictureWorker(EmbeddedPictures& pictures, ScaledPictures& scaled, bool splashAtOnce) : scaled_(scaled) {
  const auto lookup = [&pictures](std::string_view slot) { return pictures(slot); };
  if (splashAtOnce) scaled.prepare(lookup, {splashPictureUse()});
  scaled.preparationStarts();
  scaled.shown().attach();
  thread_ = std::thread([&pictures, &scaled, lookup] {
    try {
      // Pictures only: fontconfig stays on the UI thread, which sets it up at its first font lookup.
      pictures.decodeAll();
      scaled.prepare(lookup, windowPictureUses());
    } catch (const std::exception&) {
      // A damaged picture: drawing it decodes it again, and the error shows there.
    }
    scaled.preparationEnds();
    scaled.shown().serve();
  });
}

PictureWorker::~PictureWorker() {
  scaled_.shown().stop();
  thread_.join();
}

}  // namespace render

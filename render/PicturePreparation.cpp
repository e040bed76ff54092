#include "render/PicturePreparation.h"

namespace render {

std::future<void> preparePictures(EmbeddedPictures& pictures, ScaledPictures& scaled) {
  const auto lookup = [&pictures](std::string_view slot) { return pictures(slot); };
  scaled.prepare(lookup, {splashPictureUse()});
  scaled.preparationStarts();
  return std::async(std::launch::async, [&pictures, &scaled, lookup] {
    struct Ends {
      ScaledPictures& s;
      ~Ends() { s.preparationEnds(); }
    } ends{scaled};
    // Pictures only: fontconfig stays on the UI thread, which sets it up at its first font lookup.
    pictures.decodeAll();
    scaled.prepare(lookup, windowPictureUses());
  });
}

}  // namespace render

#pragma once
// Getting the pictures ready on a worker thread: the splash's own picture at once (at start),
// then on the worker the font-free part of the start, every picture decoded and every picture the
// windows draw resized for the screen; from then on, until the worker goes, the pictures resized
// when a screen shows them (ShownPictures). Drawing that needs a picture still being prepared
// waits for the worker; one that needs a picture resized when shown does not.
#include <thread>

#include "render/EmbeddedPictures.h"
#include "render/ScaledPictures.h"

namespace render {

class PictureWorker {
 public:
  // `splashAtOnce`: the splash's picture is resized before the constructor returns; otherwise it
  // comes with the others, as for a new scale, whose pictures no window waits for.
  PictureWorker(EmbeddedPictures& pictures, ScaledPictures& scaled, bool splashAtOnce = true);
  // Stops the worker once the picture it is resizing is done.
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

 private:
  ScaledPictures& scaled_;
  std::thread thread_;
};

}  // namespace render

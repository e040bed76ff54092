#pragma once
// Getting the pictures ready while the splash window shows: the splash's own picture at once,
// then on a worker thread the font configuration, every picture decoded, and every picture the
// windows draw resized for the screen. Drawing that needs a picture still being prepared waits
// for the worker.
#include <future>

#include "render/EmbeddedPictures.h"
#include "render/ScaledPictures.h"

namespace render {

// The worker's future; it carries an error that stopped the preparation.
std::future<void> preparePictures(EmbeddedPictures& pictures, ScaledPictures& scaled);

}  // namespace render

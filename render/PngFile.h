#pragma once
// Saves a bitmap as a PNG file: for screenshots of test runs.
#include <string>

#include "render/Bitmap.h"

namespace render {

// Returns false when the file cannot be written.
bool savePng(const BitmapView& bitmap, const std::string& path);

}  // namespace render

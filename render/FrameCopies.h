#pragma once
// An animated picture's new frames put straight on the window: the device pixels each frame
// changes, as the pictures were prepared at the device's size, copied over the one colour that
// lies beneath the picture, where the picture can be seen. Nothing else is painted or compared,
// so a frame costs a copy of the pixels it changes. It serves a picture that lies on a plain
// ground (its parent's colour, no bevel, caption or earlier sibling beneath it) with nothing
// above it but opaque controls and no focus ring near; for any other the frames are painted as
// every change is.
#include <vector>

#include "render/Bitmap.h"
#include "render/Painter.h"
#include "toolkit/Form.h"

namespace render {

// Puts the frames of `change` on `window`, which shows the picture at the frame it moves on
// from, and appends the rectangles it changed to `sent`. False, changing nothing, where the
// picture's place does not allow it.
bool copyFrames(Painter& painter, const tk::Form& form, const tk::Form::FrameChange& change, const BitmapView& window,
                std::vector<tk::Rect>& sent);

}  // namespace render

#pragma once
// The whole program on a virtual clock with the game's own pictures and fonts, made for the scale
// of a screen of width x height, and brought to its title screen: what the drawing tests render.
#include <memory>

#include "platform/EmbeddedPictures.h"
#include "platform/FontBook.h"
#include "platform/ScaledPictures.h"
#include "platform/SurfaceRenderer.h"
#include "tests/support/ProgramHarness.h"

namespace testing_support {

struct ScaledProgram {
  ScaledProgram(int width, int height, std::uint32_t seed)
      : scale(plat::ScreenScale::forScreen(width, height)),
        logical(scale.logicalSize({width, height})),
        h(seed, logical.x, logical.y) {
    fonts.setScale(scale);
    scaled.prepare([this](std::string_view s) { return pictures(s); }, plat::windowPictureUses());
    renderer = std::make_unique<plat::SurfaceRenderer>(fonts, scaled);
    h.program.reset();
    h.program = std::make_unique<app::Program>(app::ProgramServices{
        h.clock, h.errors, h.sound, h.random, [this](std::string_view s) { return pictures(s); }, h.dir});
    h.application().screenSize = logical;
    h.application().setTextMetrics(fonts);
    h.startToTitle();
  }

  const plat::ScreenScale scale;
  const tk::Point logical;
  plat::EmbeddedPictures pictures;
  plat::FontBook fonts;
  plat::ScaledPictures scaled{scale};
  std::unique_ptr<plat::SurfaceRenderer> renderer;
  ProgramHarness h;
};

}  // namespace testing_support

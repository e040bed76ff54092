#pragma once
// The whole program on a virtual clock with the game's own pictures and fonts, made for the scale
// of a screen of width x height, and brought to its title screen: what the drawing tests paint.
#include <memory>

#include "platform/fontconfig/FontconfigFiles.h"
#include "render/EmbeddedPictures.h"
#include "render/FreeTypeGlyphs.h"
#include "render/Painter.h"
#include "render/ScaledPictures.h"
#include "render/ScaledText.h"
#include "tests/support/ProgramHarness.h"

namespace testing_support {

struct ScaledProgram {
  ScaledProgram(int width, int height, std::uint32_t seed)
      : scale(render::ScreenScale::forScreen(width, height)),
        logical(scale.logicalSize({width, height})),
        h(seed, logical.x, logical.y) {
    scaled.prepare([this](std::string_view s) { return pictures(s); }, render::windowPictureUses());
    painter = std::make_unique<render::Painter>(text, scaled);
    h.program.reset();
    h.program = std::make_unique<app::Program>(app::ProgramServices{
        h.clock, h.errors, h.sound, h.random, [this](std::string_view s) { return pictures(s); }, h.dir});
    h.application().screenSize = logical;
    h.application().setTextMetrics(text);
    h.application().onPicturesComing = [this](const tk::ComingPictures& c) { scaled.shown().expect(c); };
    h.startToTitle();
  }

  const render::ScreenScale scale;
  const tk::Point logical;
  render::EmbeddedPictures pictures;
  render::FreeTypeGlyphs glyphs{plat::fontFilesFor};
  render::ScaledText text{glyphs, scale};
  render::ScaledPictures scaled{scale};
  std::unique_ptr<render::Painter> painter;
  ProgramHarness h;
};

}  // namespace testing_support

// A layered animation, played by a picture control, shows at every frame exactly what the fully
// composited decoding of the same file shows.
#include <gtest/gtest.h>

#include "assets/art/PictureFiles.h"
#include "media/GifDecoder.h"
#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/Picture.h"

namespace {

TEST(LayeredAnimation, EveryFrameOfTheGamesAnimationsMatchesTheCompositedOne) {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app(clock, errors);
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  form.resize(400, 400);
  form.showWindow();
  for (const char* slot : {"imageanim", "Imagenoise", "Imagepil"}) {
    const auto bytes = assets::pictureFile(slot);
    const tk::Image whole = media::decodeGif(bytes);
    auto layered = std::make_shared<const tk::Image>(media::decodeGifLayered(bytes));
    ASSERT_TRUE(layered->layered) << slot;
    ASSERT_EQ(layered->frames.size(), whole.frames.size());
    std::size_t kept = 0;
    for (const tk::Frame& f : layered->frames) kept += f.pixels.size();
    auto& picture = form.add(std::make_unique<tk::Picture>(slot));
    picture.setAutoSize(true);
    picture.setImage(layered);
    std::int64_t t = 1000;
    picture.advanceAnimation(t);
    // Two loops, so the restart from the first frame is checked too.
    for (std::size_t step = 0; step < 2 * whole.frames.size(); ++step) {
      const std::size_t k = picture.frame();
      ASSERT_EQ(k, step % whole.frames.size());
      const std::uint32_t* shown = picture.pixels();
      const auto& expected = whole.frames[k].pixels;
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), shown)) << slot << " frame " << k;
      t += whole.frames[k].delayMs;
      picture.advanceAnimation(t);
    }
    if (std::string(slot) == "imageanim") {
      EXPECT_LT(kept * 10, whole.frames.size() * whole.frames[0].pixels.size()) << "keeps under a tenth";
    }
  }
}

}  // namespace

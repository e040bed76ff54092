// The resizing filter on small pictures whose right answer is known, layered animations resized
// frame by frame, and which picture a resized one is made from.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "render/PictureScaler.h"
#include "render/ScaledPictures.h"

namespace {

using render::ScaledPictures;
using render::scalePixels;

constexpr std::uint32_t opaque(std::uint8_t grey) { return 0xff000000u | grey * 0x010101u; }

TEST(PictureScaling, ShrinkingAveragesAreasAndGrowingInterpolates) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> source;
    int sw, sh, dw, dh;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {"halved: pairs averaged",
       {opaque(0), opaque(0), opaque(255), opaque(255)},
       4,
       1,
       2,
       1,
       {opaque(0), opaque(255)}},
      {"a checker to one pixel", {opaque(0), opaque(255), opaque(255), opaque(0)}, 2, 2, 1, 1, {opaque(128)}},
      {"three to two: a third shared", {opaque(0), opaque(90), opaque(180)}, 3, 1, 2, 1, {opaque(30), opaque(150)}},
      {"doubled: centres between pixels",
       {opaque(0), opaque(255)},
       2,
       1,
       4,
       1,
       {opaque(0), opaque(64), opaque(191), opaque(255)}},
      {"same size: unchanged", {opaque(7), opaque(200)}, 1, 2, 1, 2, {opaque(7), opaque(200)}},
  };
  for (const Case& c : cases) EXPECT_EQ(scalePixels({c.source.data(), c.sw, c.sh}, c.dw, c.dh), c.expected) << c.what;
}

TEST(PictureScaling, TransparentPixelsLendNoColourToTheirNeighbours) {
  // Red beside a transparent black pixel, and beside a pixel of the key colour of a keyed picture.
  const std::vector<std::uint32_t> seeThrough{0xffff0000u, 0x00000000u};
  EXPECT_EQ(scalePixels({seeThrough.data(), 2, 1}, 1, 1), std::vector<std::uint32_t>{0x80ff0000u});
  const std::vector<std::uint32_t> keyed{0xffff0000u, 0xff00ff00u, 0xff00ff00u, 0xff00ff00u};  // key: lower left
  EXPECT_EQ(scalePixels({keyed.data(), 2, 2, false}, 1, 1), std::vector<std::uint32_t>{0xff40bf00u});
  std::vector<std::uint32_t> keyedRed{0xffff0000u, 0xff00ff00u, 0xff00ff00u, 0xff00ff00u};
  std::swap(keyedRed[0], keyedRed[2]);  // red at the lower left is now the key; green keeps its colour
  EXPECT_EQ(scalePixels({keyedRed.data(), 2, 2, true}, 1, 1), std::vector<std::uint32_t>{0xbf00ff00u});
}

// A layered animation of 12 x 8 with three later frames painting small areas, resized up and down:
// every frame painted in turn must equal the whole composited frame resized at once.
TEST(PictureScaling, ALayeredAnimationResizedKeepsEveryFrameExact) {
  tk::Image source;
  source.width = 12;
  source.height = 8;
  source.layered = true;
  std::vector<std::uint32_t> first(96);
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = i % 5 ? opaque(static_cast<std::uint8_t>(i * 2)) : 0u;
  source.frames.emplace_back(first, 30, tk::Rect{0, 0, 12, 8});
  const tk::Rect areas[] = {{3, 2, 2, 2}, {10, 6, 2, 2}, {0, 0, 1, 3}};
  std::vector<std::vector<std::uint32_t>> composited{first};
  for (const tk::Rect& a : areas) {
    tk::Frame f({}, 40, a);
    std::vector<std::uint32_t> whole = composited.back();
    for (int y = a.y; y < a.bottom(); ++y) {
      f.spans.push_back({a.x, y, a.w});
      for (int x = a.x; x < a.right(); ++x) {
        const std::uint32_t px = 0xff000000u | static_cast<std::uint32_t>(x * 40 << 8 | y * 30);
        f.pixels.push_back(px);
        whole[static_cast<std::size_t>(y) * 12 + x] = px;
      }
    }
    source.frames.push_back(f);
    composited.push_back(whole);
  }
  for (const tk::Point size : {tk::Point{34, 23}, tk::Point{9, 6}}) {
    const tk::ImageRef resized = ScaledPictures::resized(source, size.x, size.y, false);
    ASSERT_EQ(resized->frames.size(), source.frames.size());
    std::vector<std::uint32_t> canvas = resized->frames[0].pixels;
    for (std::size_t k = 0; k < composited.size(); ++k) {
      if (k > 0) {
        const tk::Frame& f = resized->frames[k];
        const std::uint32_t* px = f.pixels.data();
        for (const tk::Span& run : f.spans) {
          std::copy_n(px, run.length, canvas.begin() + run.y * size.x + run.x);
          px += run.length;
        }
        EXPECT_LT(f.pixels.size(), canvas.size()) << "a frame keeps only what it changes";
      }
      EXPECT_EQ(canvas, scalePixels({composited[k].data(), 12, 8}, size.x, size.y))
          << "frame " << k << " at " << size.x;
    }
  }
}

tk::ImageRef plainPicture(int width, int height, std::uint32_t colour) {
  auto image = std::make_shared<tk::Image>();
  image->width = width;
  image->height = height;
  image->frames.emplace_back(std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour), 0);
  return image;
}

// The twice-size picture serves every size above the picture's own; at or below it the picture
// itself does; without one the picture itself is resized.
TEST(PictureScaling, LargerSizesComeFromTheTwiceSizePictureWhereThereIsOne) {
  const tk::ImageRef small = plainPicture(20, 10, opaque(10)), twice = plainPicture(40, 20, opaque(250));
  const tk::ImageRef alone = plainPicture(20, 10, opaque(60));
  const auto lookup = [&](std::string_view slot) -> tk::ImageRef {
    if (slot == "Card") return small;
    if (slot == "Card@2x") return twice;
    if (slot == "Alone") return alone;
    return nullptr;
  };
  struct Case {
    const char* what;
    std::int64_t num, den;
    const char* slot;
    std::uint32_t colour;
  } cases[] = {
      {"f = 2: the twice-size picture as it is", 2, 1, "Card", opaque(250)},
      {"f = 1.40625: the twice-size picture shrunk", 45, 32, "Card", opaque(250)},
      {"f = 2.8125: the twice-size picture grown", 45, 16, "Card", opaque(250)},
      {"f = 0.78125: the picture itself shrunk", 25, 32, "Card", opaque(10)},
      {"no twice-size picture: the picture itself grown", 45, 32, "Alone", opaque(60)},
  };
  for (const Case& c : cases) {
    ScaledPictures pictures(render::ScreenScale::exactly(c.num, c.den));
    pictures.prepare(lookup, {{c.slot, 20, 10}});
    const int w = pictures.scale().deviceLength(20), h = pictures.scale().deviceLength(10);
    const tk::ImageRef shown = pictures.at(lookup(c.slot), w, h, false);
    ASSERT_EQ(shown->width, w) << c.what;
    ASSERT_EQ(shown->height, h) << c.what;
    EXPECT_EQ(shown->pixel(w / 2, h / 2), c.colour) << c.what;
    if (c.num == 2) {
      EXPECT_EQ(shown, twice) << c.what;
    }
    EXPECT_EQ(pictures.resizedWhenDrawn(), 0u) << c.what;
    pictures.at(lookup(c.slot), w + 3, h, false);
    EXPECT_EQ(pictures.resizedWhenDrawn(), 1u) << "an unforeseen size is resized when drawn: " << c.what;
  }
}

// At f = 1 the renderer draws the pictures themselves, so preparing resizes nothing, not even a
// face that a turned card shows inside its bevels.
TEST(PictureScaling, AtTheDesignScaleNothingIsPrepared) {
  const tk::ImageRef face = plainPicture(200, 120, opaque(10));
  ScaledPictures pictures(render::ScreenScale::exactly(1, 1));
  pictures.prepare([&](std::string_view) { return face; }, {{"Face", 200, 120, false, 2}});
  pictures.at(face, 196, 116, false);
  EXPECT_EQ(pictures.resizedWhenDrawn(), 1u);
}

// A picture shown at its own size is there at once, also while the worker is still preparing the
// others (the splash window is drawn then).
TEST(PictureScaling, APictureShownAsItIsDoesNotWaitForThePreparation) {
  const tk::ImageRef splash = plainPicture(30, 20, opaque(90));
  ScaledPictures pictures(render::ScreenScale::exactly(1, 1));
  pictures.preparationStarts();
  auto shown = std::async(std::launch::async, [&] { return pictures.at(splash, 30, 20, false); });
  const std::future_status status = shown.wait_for(std::chrono::seconds(30));
  pictures.preparationEnds();
  EXPECT_EQ(status, std::future_status::ready);
  EXPECT_EQ(shown.get(), splash);
}

}  // namespace

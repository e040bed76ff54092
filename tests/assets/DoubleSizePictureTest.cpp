// Every picture also exists drawn at twice its size: the same art (halved, it matches the 1x
// picture) with detail that no enlargement of the 1x picture has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PicturePlanes.h"
#include "SlotPicture.h"
#include "assets/art/PictureFiles.h"

namespace {

std::string doubleSize(std::string_view slot) { return std::string(slot) + std::string(assets::kDoubleSize); }

std::vector<int> delaysOf(const tk::Image& image) {
  std::vector<int> delays;
  for (const tk::Frame& f : image.frames) delays.push_back(f.delayMs);
  return delays;
}

TEST(DoubleSizePictures, EverySlotHasOneOfTwiceItsSizeWithTheSameFramesAndDelays) {
  const auto slots = assets::pictureNames();
  ASSERT_EQ(slots.size(), 78u);
  for (std::string_view slot : slots) {
    SCOPED_TRACE(std::string(slot));
    const tk::Image one = decodeSlot(slot), two = decodeSlot(doubleSize(slot));
    EXPECT_EQ(two.width, 2 * one.width);
    EXPECT_EQ(two.height, 2 * one.height);
    EXPECT_EQ(delaysOf(two), delaysOf(one));
  }
}

TEST(DoubleSizePictures, AreListedApartFromTheSlotsAndOnlyForThem) {
  std::vector<std::string> expected;
  for (std::string_view slot : assets::pictureNames()) {
    EXPECT_FALSE(slot.ends_with(assets::kDoubleSize)) << slot;
    expected.push_back(doubleSize(slot));
  }
  std::sort(expected.begin(), expected.end());
  const auto names = assets::doubleSizePictureNames();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), expected);

  EXPECT_FALSE(assets::pictureFile("Rb7@2x").empty());
  EXPECT_FALSE(assets::pictureFile("Imagenoise@2x").empty());
  for (const char* none : {"Rb51@2x", "@2x", "Rb7@2X", "Rb7@3x", "Rb7@2x@2x", "Imagetom@2x"})
    EXPECT_TRUE(assets::pictureFile(none).empty()) << none;
}

// How much sharper than the bilinear enlargement of the 1x picture: the root mean square of what
// a 3 x 3 binomial blur takes away, compared. An enlargement's edges are two pixels soft.
double sharpnessOver(const Planes& doubled, const Planes& one) {
  auto highPass = [](const Planes& p) {
    double sum = 0;
    long count = 0;
    for (int y = 1; y + 1 < p.height; ++y)
      for (int x = 1; x + 1 < p.width; ++x)
        for (int c = 0; c < 3; ++c) {
          double blurred = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) blurred += p.at(x + dx, y + dy, c) * (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
          const double rest = p.at(x, y, c) - blurred / 16;
          sum += rest * rest;
          ++count;
        }
    return std::sqrt(sum / static_cast<double>(std::max(count, 1L)));
  };
  return highPass(doubled) / highPass(doubledBilinear(one));
}

// How much the 2 x 2 blocks vary inside, compared with the bilinear enlargement; a picture
// enlarged by repeating pixels has none.
double blockDetailOver(const Planes& doubled, const Planes& one) {
  return fineDetail(doubled) / fineDetail(doubledBilinear(one));
}

// Bounds, each met by every picture (the range measured over the catalogue in brackets):
// sharper than the bilinear enlargement by half again (1.85 .. 3.41), with at least 0.4 of its
// detail inside the blocks (0.56 .. 2.57).
constexpr double kLeastSharpness = 1.5;
constexpr double kLeastBlockDetail = 0.4;

bool hasOwnDetail(const Planes& doubled, const Planes& one) {
  return sharpnessOver(doubled, one) >= kLeastSharpness && blockDetailOver(doubled, one) >= kLeastBlockDetail;
}

// The 1x picture moved one pixel, averaged over the four directions: the yardstick of how much a
// misplaced copy of this picture differs from it.
double differenceWhenMoved(const Planes& p) {
  double sum = 0;
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    Planes moved = p;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        for (int c = 0; c < 3; ++c)
          moved.at(x, y, c) = p.at(std::clamp(x + dx, 0, p.width - 1), std::clamp(y + dy, 0, p.height - 1), c);
    sum += meanDifference(moved, p);
  }
  return sum / 4;
}

// Halved, every frame of the 2x picture is nearer to the 1x picture than the 1x is to itself
// moved one pixel (measured: 0.05 .. 0.89 of that), and it is sharper and finer than an
// enlargement.
TEST(DoubleSizePictures, AreTheSameArtWithDetailAnEnlargementLacks) {
  for (std::string_view slot : assets::pictureNames()) {
    SCOPED_TRACE(std::string(slot));
    const tk::Image one = decodeSlot(slot), two = decodeSlot(doubleSize(slot));
    ASSERT_EQ(two.frames.size(), one.frames.size());
    double apart = 0, moved = 0;
    bool ownDetail = true;
    for (std::size_t f = 0; f < one.frames.size(); ++f) {
      const Planes p1 = planesOf(one, f), p2 = planesOf(two, f);
      apart += meanDifference(halved(p2), p1);
      moved += differenceWhenMoved(p1);
      ownDetail = ownDetail && hasOwnDetail(p2, p1);
    }
    EXPECT_LT(apart, moved) << "halved, the 2x picture is not the 1x picture";
    EXPECT_TRUE(ownDetail) << "sharpness " << sharpnessOver(planesOf(two, 0), planesOf(one, 0)) << ", block detail "
                           << blockDetailOver(planesOf(two, 0), planesOf(one, 0));
  }
}

// The measure on a small picture: a disc drawn at 1x, the same disc drawn at 2x, and the two
// enlargements of the 1x disc.
Planes disc(int size, float radius) {
  Planes p{size, size, std::vector<float>(static_cast<std::size_t>(size) * size * 3)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f) - radius;
      for (int c = 0; c < 3; ++c) p.at(x, y, c) = 255 * std::clamp(0.5f - d, 0.f, 1.f);
    }
  return p;
}

TEST(DoubleSizePictures, DetailMeasureTellsADrawingFromAnEnlargement) {
  const Planes one = disc(16, 5.3f), two = disc(32, 10.6f);
  EXPECT_LT(meanDifference(halved(two), one), differenceWhenMoved(one));
  EXPECT_TRUE(hasOwnDetail(two, one));
  EXPECT_FALSE(hasOwnDetail(doubledBilinear(one), one));
  EXPECT_FALSE(hasOwnDetail(doubledByRepeating(one), one));
}

TEST(DoubleSizePictures, EachHalvedFaceIsNearestItsOwnFace) {
  std::vector<Planes> faces, halvedFaces;
  for (int n = 1; n <= 50; ++n) {
    faces.push_back(planesOf(decodeSlot("Rb" + std::to_string(n)), 0));
    halvedFaces.push_back(halved(planesOf(decodeSlot(doubleSize("Rb" + std::to_string(n))), 0)));
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    std::size_t nearest = 0;
    for (std::size_t j = 1; j < faces.size(); ++j)
      if (meanDifference(halvedFaces[i], faces[j]) < meanDifference(halvedFaces[i], faces[nearest])) nearest = j;
    EXPECT_EQ(nearest, i) << "Rb" << i + 1 << "@2x looks like Rb" << nearest + 1;
  }
}

}  // namespace

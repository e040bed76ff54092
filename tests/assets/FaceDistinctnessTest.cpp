// The 50 faces differ by shape, not only by colour. Each face is seen in grey, over the symbol's
// area (the frame and corner symbols are alike on every face), reduced to a thumbnail whose
// brightness and contrast are evened out, so colour alone cannot tell two faces apart.
// Yardstick: a face moved 4 pixels (2% of the card's width) is still the same face to a player,
// so every two faces must differ more than either of them differs from itself moved that far.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SlotPicture.h"

namespace {

constexpr int kLeft = 32, kTop = 12, kWidth = 136, kHeight = 96;  // the symbol's area
constexpr int kBlock = 4;
constexpr int kThumbWidth = kWidth / kBlock;
constexpr int kThumbHeight = kHeight / kBlock;
constexpr int kMovePixels = 4;

using Thumbnail = std::vector<double>;

double grey(std::uint32_t p) { return 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF); }

// Block averages of the face's grey, taken `dx` pixels to the left (the face moved right),
// scaled to mean 0 and deviation 1.
Thumbnail thumbnail(const tk::Image& face, int dx) {
  Thumbnail t(kThumbWidth * kThumbHeight);
  for (int ty = 0; ty < kThumbHeight; ++ty)
    for (int tx = 0; tx < kThumbWidth; ++tx) {
      double sum = 0;
      for (int y = 0; y < kBlock; ++y)
        for (int x = 0; x < kBlock; ++x) sum += grey(face.pixel(kLeft + tx * kBlock + x - dx, kTop + ty * kBlock + y));
      t[ty * kThumbWidth + tx] = sum / (kBlock * kBlock);
    }
  double mean = 0, variance = 0;
  for (double v : t) mean += v;
  mean /= static_cast<double>(t.size());
  for (double v : t) variance += (v - mean) * (v - mean);
  const double deviation = std::sqrt(variance / static_cast<double>(t.size()));
  for (double& v : t) v = (v - mean) / deviation;
  return t;
}

double difference(const Thumbnail& a, const Thumbnail& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

TEST(FaceDistinctness, EveryPairDiffersInGreyMoreThanEitherFaceMovedFourPixels) {
  std::vector<Thumbnail> thumbs;
  std::vector<double> moved;  // each face against itself moved
  for (int n = 1; n <= 50; ++n) {
    const tk::Image face = decodeSlot("Rb" + std::to_string(n));
    thumbs.push_back(thumbnail(face, 0));
    moved.push_back(difference(thumbs.back(), thumbnail(face, kMovePixels)));
  }
  for (std::size_t i = 0; i < thumbs.size(); ++i)
    for (std::size_t j = i + 1; j < thumbs.size(); ++j)
      EXPECT_GT(difference(thumbs[i], thumbs[j]), std::max(moved[i], moved[j]))
          << "Rb" << i + 1 << " and Rb" << j + 1 << " look alike in grey";
}

TEST(FaceDistinctness, ThumbnailsIgnoreBrightness) {
  // The evening-out makes a face and a darker copy of it the same thumbnail, so only shape counts.
  tk::Image face = decodeSlot("Rb2");
  const Thumbnail original = thumbnail(face, 0);
  for (std::uint32_t& p : face.frames[0].pixels) {
    const auto half = [&](int shift) { return ((p >> shift) & 0xFF) / 2u << shift; };
    p = 0xFF000000u | half(16) | half(8) | half(0);
  }
  EXPECT_LT(difference(original, thumbnail(face, 0)), 0.02);
}

}  // namespace

// The card painters draw at twice the size as well: the same picture, drawn afresh with finer
// detail, not the small one blown up.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/art/CardBack.h"
#include "assets/art/CardFaces.h"

namespace {

// RMS difference of the two pictures' channels on the 0..255 scale.
double rms(const art::Canvas& a, const art::Canvas& b) {
  // Sums three squared differences per pixel, hence the 3.0 in the divisor. Both canvases are read
  // at a's coordinates, so b must be at least as large.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const art::Rgb p = a.at(x, y), q = b.at(x, y);
      sum += (p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b);
    }
  return std::sqrt(sum / (3.0 * a.width() * a.height()));
}

art::Canvas doubled(const art::Canvas& small) {
  art::Canvas big(small.width() * 2, small.height() * 2);
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) big.at(x, y) = small.at(x / 2, y / 2);
  return big;
}

// The two bounds work as a pair. Shrinking the big picture must give nearly the small one, which
// rules out a different drawing; the big one must also differ from the small one with its pixels
// repeated, which rules out plain enlargement. The sizes are asserted first because rms reads both
// canvases by the same coordinates.
void expectSameArtWithFinerDetail(const art::Canvas& small, const art::Canvas& big) {
  ASSERT_EQ(big.width(), 400);
  ASSERT_EQ(big.height(), 240);
  EXPECT_LT(rms(big.shrunk(2), small), 6) << "a different picture";
  EXPECT_GT(rms(big, doubled(small)), 4) << "the small picture blown up";
}

TEST(ScaledCardArt, FacesAtTwiceTheSizeAreTheSameDrawingsInFinerDetail) {
  art::FontBook fonts;
  const std::vector<art::Canvas> small = art::paintCardFaces(fonts), big = art::paintCardFaces(fonts, 2);
  ASSERT_EQ(small.size(), 50u);
  // Equal counts let the loop use one index for both lists.
  ASSERT_EQ(big.size(), 50u);
  for (std::size_t i = 0; i < small.size(); ++i) {
    SCOPED_TRACE("face " + std::to_string(i + 1));
    ASSERT_EQ(small[i].width(), 200);
    ASSERT_EQ(small[i].height(), 120);
    // A fatal failure inside the helper leaves only the helper, so the remaining faces are still
    // compared.
    expectSameArtWithFinerDetail(small[i], big[i]);
  }
}

TEST(ScaledCardArt, TheBackAtTwiceTheSizeIsTheSameBackInFinerDetail) {
  art::FontBook fonts;
  const art::Canvas small = art::paintCardBack(fonts), big = art::paintCardBack(fonts, 2);
  ASSERT_EQ(small.width(), 200);
  ASSERT_EQ(small.height(), 120);
  expectSameArtWithFinerDetail(small, big);
}

TEST(ScaledCardArt, ScalesBelowOneAreRefused) {
  art::FontBook fonts;
  // Zero is the largest whole scale below one.
  EXPECT_THROW(art::paintCardFaces(fonts, 0), std::invalid_argument);
  EXPECT_THROW(art::paintCardBack(fonts, 0), std::invalid_argument);
}

}  // namespace

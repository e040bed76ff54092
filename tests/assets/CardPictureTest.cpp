// The card pictures are card to their corners, and the faces keep their drawings inside the card's
// frame, clear of the bevels a turned card gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SlotPicture.h"

namespace {

int channelGap(std::uint32_t a, std::uint32_t b) {
  int gap = 0;
  for (int shift : {0, 8, 16})
    gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return gap;
}

std::vector<std::string> cardSlots() {
  std::vector<std::string> slots{"Back"};
  for (int n = 1; n <= 50; ++n) slots.push_back("Rb" + std::to_string(n));
  return slots;
}

TEST(CardPictures, CornersAreTheCardsOwnEdgeNotACutOut) {
  // A rounded card would show another colour in its corners; every corner here carries on the
  // edge beside it.
  for (const std::string& slot : cardSlots()) {
    const tk::Image card = decodeSlot(slot);
    const int right = card.width - 1, bottom = card.height - 1;
    struct Corner {
      int x, y, dx, dy;  // the corner pixel and the way along its edge
    };
    for (const Corner c : {Corner{0, 0, 1, 0},
                           {right, 0, -1, 0},
                           {0, bottom, 1, 0},
                           {right, bottom, -1, 0},
                           {0, 0, 0, 1},
                           {right, 0, 0, 1},
                           {0, bottom, 0, -1},
                           {right, bottom, 0, -1}}) {
      const std::uint32_t along = card.pixel(c.x + 12 * c.dx, c.y + 12 * c.dy);
      for (int i = 0; i < 3; ++i)
        EXPECT_LE(channelGap(card.pixel(c.x + i * c.dx, c.y + i * c.dy), along), 30)
            << slot << " at " << c.x + i * c.dx << ", " << c.y + i * c.dy;
    }
  }
}

TEST(CardPictures, FacesDrawNothingInTheirOuterFivePixels) {
  std::vector<tk::Image> faces;
  for (int n = 1; n <= 50; ++n) faces.push_back(decodeSlot("Rb" + std::to_string(n)));
  const int w = faces[0].width, h = faces[0].height;
  for (int y = 0; y < h; ++y) {
    // The bare card at this height: what most faces show at their left edge.
    std::vector<std::uint32_t> edge;
    for (const tk::Image& f : faces) edge.push_back(f.pixel(0, y) & 0xFFFFFF);
    std::nth_element(edge.begin(), edge.begin() + edge.size() / 2, edge.end());
    const std::uint32_t paper = edge[edge.size() / 2];
    for (std::size_t n = 0; n < faces.size(); ++n)
      for (int x = 0; x < w; ++x) {
        if (std::min({x, y, w - 1 - x, h - 1 - y}) >= 5) continue;
        ASSERT_LE(channelGap(faces[n].pixel(x, y), paper), 12) << "Rb" << n + 1 << " draws at " << x << ", " << y;
      }
  }
}

}  // namespace

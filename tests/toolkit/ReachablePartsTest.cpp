// Where a click reaches a control must be exactly where the hit-testing answers with it, pixel
// for pixel: bevels belong to the panel, windowed controls lie above pictures made later, later
// siblings above earlier ones, parents cut their children, hidden controls take nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/ReachableParts.h"

namespace {

struct Reachable : ::testing::Test {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");

  Reachable() {
    form.resize(240, 160);
    form.showWindow();
  }
  template <class T>
  T& place(tk::Control& parent, tk::Rect r, const std::string& name) {
    T& c = parent.add(std::make_unique<T>(name));
    c.setBounds(r);
    return c;
  }
  using Pixels = std::set<std::pair<int, int>>;
  Pixels hitPixels(const tk::Control& c) {
    Pixels out;
    for (int y = 0; y < form.height(); ++y)
      for (int x = 0; x < form.width(); ++x)
        if (form.controlAt({x, y}) == &c) out.insert({x, y});
    return out;
  }
  // The first pixel in one set and not the other, or nothing.
  static std::string firstDifference(const Pixels& a, const Pixels& b) {
    for (const auto& [one, other, what] : {std::tuple{&a, &b, "only in the parts"}, {&b, &a, "only hit"}})
      for (const auto& p : *one)
        if (!other->count(p))
          return std::string(what) + " at " + std::to_string(p.first) + ", " + std::to_string(p.second);
    return "";
  }
  // The pixels of the parts, failing where two parts share one.
  static Pixels partPixels(const std::vector<tk::Rect>& parts) {
    Pixels out;
    for (const tk::Rect& r : parts)
      for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) EXPECT_TRUE(out.insert({x, y}).second) << "parts overlap at " << x;
    return out;
  }
};

TEST_F(Reachable, PartsAreWhereTheHitTestingAnswersWithTheControl) {
  auto& board = place<tk::Panel>(form, {10, 10, 200, 120}, "board");
  board.setBevels(tk::Bevel::None, tk::Bevel::None);
  auto& low = place<tk::Panel>(board, {10, 10, 90, 60}, "low card");
  low.setBevels(tk::Bevel::Raised, tk::Bevel::Lowered);
  auto& lowFace = place<tk::Picture>(low, {}, "low face");
  lowFace.setFillsParent(true);
  auto& high = place<tk::Panel>(board, {60, 40, 90, 60}, "high card");
  auto& highFace = place<tk::Picture>(high, {}, "high face");
  highFace.setFillsParent(true);
  auto& beneath = place<tk::Picture>(board, {0, 0, 80, 30}, "picture made last, beneath the cards");
  auto& over = place<tk::Picture>(board, {70, 0, 40, 20}, "picture above the other picture");
  place<tk::Panel>(board, {0, 0, 200, 120}, "hidden cover").hide();
  auto& edge = place<tk::Picture>(board, {170, 90, 60, 60}, "picture past the board's edge");

  const std::vector<const tk::Control*> controls{&board, &low, &lowFace, &high, &highFace, &beneath, &over, &edge};
  for (const tk::Control* c : controls) {
    const std::vector<tk::Rect> parts = tk::reachableParts(*c);
    EXPECT_EQ(firstDifference(partPixels(parts), hitPixels(*c)), "") << c->name();
    if (const auto at = tk::clickPoint(parts)) {
      EXPECT_EQ(form.controlAt(*at), c) << c->name();
    }
  }
  // A face drawn inside two bevels leaves them to its card; the hidden cover takes nothing.
  EXPECT_FALSE(hitPixels(low).empty());
  EXPECT_FALSE(hitPixels(lowFace).empty());
}

TEST_F(Reachable, NothingOfAHiddenOrWhollyCoveredControl) {
  auto& covered = place<tk::Picture>(form, {20, 20, 30, 30}, "covered");
  place<tk::Panel>(form, {10, 10, 60, 60}, "cover");
  auto& hidden = place<tk::Picture>(form, {100, 20, 30, 30}, "hidden");
  hidden.hide();
  EXPECT_TRUE(tk::reachableParts(covered).empty());
  EXPECT_TRUE(tk::reachableParts(hidden).empty());
  EXPECT_FALSE(tk::clickPoint({}).has_value());
}

// The centre weighs each part by its area, and the click goes to the pixel of the parts nearest
// to it, also when the centre itself lies outside them (an L-shaped part).
TEST(ReachableCentre, WeighsByAreaAndClicksInsideTheParts) {
  const std::vector<tk::Rect> ell{{0, 0, 10, 100}, {10, 90, 120, 10}};
  const auto centre = tk::centreOf(ell);
  ASSERT_TRUE(centre);
  EXPECT_DOUBLE_EQ(centre->x, (1000 * 5.0 + 1200 * 70.0) / 2200);
  EXPECT_DOUBLE_EQ(centre->y, (1000 * 50.0 + 1200 * 95.0) / 2200);
  const auto at = tk::clickPoint(ell);
  ASSERT_TRUE(at);
  EXPECT_TRUE(ell[0].contains(*at) || ell[1].contains(*at));
  EXPECT_EQ(*at, (tk::Point{static_cast<int>(centre->x), 90}));
}

}  // namespace

// A change is marked for redrawing only where the control can be seen: opaque controls painted
// above it (panels, labels that are not transparent) cut it away, one pixel in from their edges;
// pictures, transparent labels, hidden controls and what lies beneath do not.
#include <gtest/gtest.h>

#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/Label.h"
#include "toolkit/Occlusion.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

namespace {

struct Occlusion : ::testing::Test {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  tk::Picture& picture = place<tk::Picture>({20, 20, 100, 60}, "picture");

  Occlusion() {
    form.resize(400, 300);
    form.showWindow();
  }
  template <class T>
  T& place(tk::Rect r, const std::string& name) {
    T& c = form.add(std::make_unique<T>(name));
    c.setBounds(r);
    return c;
  }
  // What the picture's change marks, once everything before it is drawn.
  std::vector<tk::Rect> marked() {
    form.takeDirty();
    picture.invalidate();
    return form.takeDirty();
  }
  static long long area(const std::vector<tk::Rect>& parts) {
    long long a = 0;
    for (const tk::Rect& r : parts) a += static_cast<long long>(r.w) * r.h;
    return a;
  }
};

TEST_F(Occlusion, APanelAboveCoversAll) {
  place<tk::Panel>({0, 0, 200, 200}, "cover");
  EXPECT_EQ(area(marked()), 0);
}

TEST_F(Occlusion, WhatCoversHalfLeavesTheOtherHalfAndTheEdgePixel) {
  place<tk::Panel>({70, 0, 200, 200}, "right");
  const auto parts = marked();
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], (tk::Rect{20, 20, 51, 60}));  // x 20..70 and the panel's first column
}

TEST_F(Occlusion, PicturesTransparentLabelsAndHiddenPanelsCoverNothing) {
  place<tk::Picture>({0, 0, 200, 200}, "picture above");
  place<tk::Label>({0, 0, 200, 200}, "label").setTransparent(true);
  place<tk::Panel>({0, 0, 200, 200}, "hidden").setVisible(false);
  EXPECT_EQ(area(marked()), 100 * 60);
}

TEST_F(Occlusion, AnOpaqueLabelCoversOnlyWhenPaintedAbove) {
  auto& label = place<tk::Label>({0, 0, 200, 200}, "label");
  EXPECT_EQ(area(marked()), 0);
  picture.bringToFront();
  EXPECT_EQ(area(marked()), 100 * 60) << "the label now lies beneath";
  label.bringToFront();
  EXPECT_EQ(area(marked()), 0);
}

TEST_F(Occlusion, ThePartOutsideTheWindowIsNotMarked) {
  picture.setBounds({-40, 250, 100, 100});
  const auto parts = marked();
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], (tk::Rect{0, 250, 60, 50}));
}

}  // namespace

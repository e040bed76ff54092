// An animation's frames put straight on the window give the pixels a whole new painting gives,
// around the opaque panel that covers part of the picture, and every pixel they change is sent, at
// the design scale and scaled; where something else shows above the picture or lies beneath it,
// or the focus ring is near, the frames are left to painting.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/DeviceRects.h"
#include "render/FrameCopies.h"
#include "render/Glyphs.h"
#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

namespace {

// No text is drawn here: the glyphs measure and draw nothing.
struct NoGlyphs final : render::Glyphs {
  tk::Point measure(const tk::Font&, int, std::u32string_view) override { return {0, 0}; }
  void draw(const tk::Font&, int, std::u32string_view, const render::BitmapView&, tk::Point, const tk::Rect&) override {
  }
};

// 20 x 10: a whole first frame, then a run of green and a run of half-clear blue that runs off
// the picture's opaque part.
tk::ImageRef layeredAnimation() {
  auto image = std::make_shared<tk::Image>();
  image->width = 20;
  image->height = 10;
  image->layered = true;
  std::vector<std::uint32_t> first(200, 0xffc02020);
  for (int x = 0; x < 20; ++x) first[9 * 20 + x] = 0;  // a clear bottom row
  image->frames.emplace_back(first, 100);
  tk::Frame green(std::vector<std::uint32_t>(5, 0xff20c020), 100, {2, 3, 5, 1});
  green.spans.push_back({2, 3, 5});
  tk::Frame blue(std::vector<std::uint32_t>(8, 0x802020c0), 100, {12, 8, 8, 2});
  blue.spans.push_back({12, 8, 8});
  image->frames.push_back(std::move(green));
  image->frames.push_back(std::move(blue));
  return image;
}

struct FrameCopies : ::testing::TestWithParam<int> {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  NoGlyphs glyphs;
  const render::ScreenScale scale = render::ScreenScale::exactly(GetParam(), 1);
  render::ScaledText text{glyphs, scale};
  render::Painter painter{text};
  render::Bitmap window{60 * GetParam(), 40 * GetParam()};
  tk::Picture* picture = nullptr;

  FrameCopies() {
    form.resize(60, 40);
    form.setColor(tk::Color{10, 20, 30});
    form.showWindow();
    picture = &form.add(std::make_unique<tk::Picture>("anim"));
    picture->setAutoSize(true);
    picture->setBounds({5, 5, 20, 10});
    picture->setImage(layeredAnimation());
    tk::Panel& cover = form.add(std::make_unique<tk::Panel>("cover"));
    cover.setBounds({18, 0, 30, 9});
    cover.setColor(tk::colors::white);
  }
  // Paints the whole window at the time `paintedAt`, then moves the animation on to `ms`.
  tk::Form::FrameChange frameAt(int paintedAt, int ms) {
    form.advanceAnimations(paintedAt);
    painter.paint(form, window.view(), window.view().bounds());
    form.takeChanges();
    form.advanceAnimations(ms);
    tk::Form::Changes changes = form.takeChanges();
    EXPECT_EQ(changes.frames.size(), 1u);
    return changes.frames.empty() ? tk::Form::FrameChange{} : changes.frames[0];
  }
  std::vector<std::uint32_t> repainted() {
    render::Bitmap whole(window.width(), window.height());
    painter.paint(form, whole.view(), whole.view().bounds());
    return whole.pixels();
  }
};

TEST_P(FrameCopies, GiveThePixelsOfAWholePainting) {
  // One frame on, over the loop's end to the whole first frame, and two frames on.
  for (auto [paintedAt, ms] : {std::pair{0, 100}, {100, 300}, {300, 520}}) {
    const tk::Form::FrameChange change = frameAt(paintedAt, ms);
    const render::Bitmap before = window;
    std::vector<tk::Rect> sent;
    ASSERT_TRUE(render::copyFrames(painter, form, change, window.view(), sent)) << ms;
    EXPECT_EQ(window.pixels(), repainted()) << ms;
    ASSERT_FALSE(sent.empty()) << ms;
    // Every pixel that changed is sent.
    int unsent = 0;
    for (int y = 0; y < window.height(); ++y)
      for (int x = 0; x < window.width(); ++x)
        if (window.at(x, y) != before.at(x, y))
          unsent += std::none_of(sent.begin(), sent.end(), [&](const tk::Rect& r) { return r.contains({x, y}); });
    EXPECT_EQ(unsent, 0) << ms;
    for (const tk::Rect& r : sent) EXPECT_EQ(r.intersect(window.view().bounds()), r) << ms;
  }
}

TEST_P(FrameCopies, AreLeftToPaintingWhereSomethingElseShowsOverOrUnder) {
  tk::Label& over = form.add(std::make_unique<tk::Label>("over"));
  over.setBounds({8, 6, 5, 5});
  over.setTransparent(true);
  over.setCaption("x");
  std::vector<tk::Rect> sent;
  EXPECT_FALSE(render::copyFrames(painter, form, frameAt(0, 100), window.view(), sent)) << "a transparent label above";
  over.hide();
  tk::Picture& under = form.add(std::make_unique<tk::Picture>("under"));
  under.setBounds({0, 0, 8, 8});
  under.setImage(std::make_shared<tk::Image>(tk::Image{8, 8, {tk::Frame(std::vector<std::uint32_t>(64, ~0u), 0)}}));
  picture->bringToFront();
  EXPECT_FALSE(render::copyFrames(painter, form, frameAt(100, 200), window.view(), sent)) << "a picture beneath";
  under.hide();
  form.setFocusRing(form.find("cover"));
  EXPECT_FALSE(render::copyFrames(painter, form, frameAt(200, 300), window.view(), sent)) << "the focus ring near";
  form.setFocusRing(nullptr);
  EXPECT_TRUE(render::copyFrames(painter, form, frameAt(300, 400), window.view(), sent));
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameCopies, ::testing::Values(1, 2),
                         [](const auto& info) { return "f" + std::to_string(info.param); });

}  // namespace

// Pictures resized only once a screen shows them: named ones are made on the worker and arrive to
// be redrawn, one drawn before it is ready shows its twice-size version stretched meanwhile, and
// what no screen names or shows is given back. Then the same with the game's own faces: a card
// turned before its face is ready, on the real board.
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "render/Damage.h"
#include "render/DeviceRects.h"
#include "render/ShownPictures.h"
#include "tests/render/ScaledProgram.h"

namespace {

using render::ShownPictures;

tk::ImageRef plain(int width, int height, std::uint32_t colour) {
  auto image = std::make_shared<tk::Image>();
  image->width = width;
  image->height = height;
  image->opaque = true;
  image->frames.push_back({std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour), 0});
  return image;
}

// The pictures' arrivals, waited for as the worker reports them.
class Arrivals {
 public:
  explicit Arrivals(ShownPictures& shown) {
    shown.onArrival([this] {
      std::lock_guard lock(mutex_);
      ++count_;
      arrived_.notify_all();
    });
  }
  // Waits, up to a limit far beyond any resizing, for `n` arrivals in all.
  bool waitFor(int n) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(60), [&] { return count_ >= n; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  int count_ = 0;
};

// A worker thread serving the pictures until it goes.
class Worker {
 public:
  explicit Worker(ShownPictures& shown) : shown_(shown), thread_([&shown] { shown.serve(); }) {}
  ~Worker() {
    shown_.stop();
    thread_.join();
  }

 private:
  ShownPictures& shown_;
  std::thread thread_;
};

// Faces of 20 x 10 with twice-size versions of 40 x 20, shown at f = 3/2.
class Shown : public ::testing::Test {
 protected:
  Shown() {
    for (const char* name : {"A", "B", "C"}) {
      design_[name] = plain(20, 10, 0xff000000u | static_cast<std::uint32_t>(name[0]));
      twice_[name] = plain(40, 20, 0xff100000u | static_cast<std::uint32_t>(name[0]));
      shown.add(design_[name], name, lookup);
    }
  }
  tk::ImageRef design(const char* name) { return design_.at(name); }
  tk::ComingPicture coming(const char* name) { return {design(name), 20, 10, 0}; }
  tk::ImageRef at(const char* name) { return shown.at(design(name), 30, 15); }

  std::map<std::string, tk::ImageRef, std::less<>> design_, twice_;
  const ShownPictures::Lookup lookup = [this](std::string_view slot) {
    slot.remove_suffix(3);  // "@2x"
    return twice_.at(std::string(slot));
  };
  ShownPictures shown{render::ScreenScale::exactly(3, 2)};
};

TEST_F(Shown, WithoutAWorkerAPictureIsResizedFromItsTwiceSizeVersionWhenDrawn) {
  const tk::ImageRef a = at("A");
  ASSERT_EQ((std::pair{a->width, a->height}), (std::pair{30, 15}));
  EXPECT_EQ(a->pixel(15, 7), twice_["A"]->pixel(0, 0));
  EXPECT_EQ(at("A"), a) << "made once";
}

TEST_F(Shown, NamedPicturesArriveFromTheWorkerOnceTheFrameIsSentAndOneDrawnMeanwhileStandsIn) {
  Arrivals arrivals(shown);
  shown.attach();
  shown.expect({coming("A"), coming("B")});
  EXPECT_EQ(at("C"), twice_["C"]) << "not ready: its twice-size version, to be stretched";
  Worker worker(shown);
  ASSERT_TRUE(arrivals.waitFor(1));
  EXPECT_EQ(shown.takeArrived(), std::vector<const tk::Image*>{design("C").get()})
      << "what is seen is made at once, what is named once the frame has gone to the screen";
  shown.frameSent();
  ASSERT_TRUE(arrivals.waitFor(3));
  std::vector<const tk::Image*> named{design("A").get(), design("B").get()};
  std::sort(named.begin(), named.end());
  EXPECT_EQ(shown.takeArrived(), named);
  for (const char* name : {"A", "B", "C"}) {
    const tk::ImageRef ready = at(name);
    EXPECT_EQ((std::pair{ready->width, ready->height}), (std::pair{30, 15})) << name;
  }
  EXPECT_TRUE(shown.takeArrived().empty());
}

TEST_F(Shown, WhatNoScreenNamesOrShowsIsGivenBack) {
  shown.expect({coming("A")});
  std::weak_ptr<const tk::Image> a = at("A"), b = at("B");  // B drawn unnamed, as the title's face
  shown.expect({coming("C")});
  EXPECT_TRUE(a.expired()) << "named no more";
  EXPECT_FALSE(b.expired()) << "the last drawn unnamed stays";
  std::weak_ptr<const tk::Image> c = at("C");
  at("A");
  EXPECT_TRUE(b.expired()) << "another drawn unnamed took its place";
  EXPECT_FALSE(c.expired()) << "named";
  shown.expect({});
  EXPECT_TRUE(c.expired());
}

// The real board at f = 2.8125 (3840 x 2160): a card turned while its face is still being made
// shows the face's twice-size picture stretched to it; the face that arrives is redrawn there,
// and the screen is then exactly a whole frame with every face ready.
class ShownFaces : public ::testing::Test, protected testing_support::ScaledProgram {
 protected:
  ShownFaces() : ScaledProgram(3840, 2160, 9) {}
  render::Bitmap screen{3840, 2160}, whole{3840, 2160};
};

TEST_F(ShownFaces, ACardTurnedBeforeItsFaceIsReadyShowsItStretchedUntilItArrives) {
  Arrivals arrivals(scaled.shown());
  scaled.shown().attach();
  h.startGame(1, 2);
  h.clickCard(28);
  painter->paint(h.main(), screen.view(), screen.view().bounds());
  h.main().takeDirty();
  scaled.shown().frameSent();
  const tk::ImageRef face = h.ui().cardImage[28]->image();
  const tk::ImageRef twice = pictures(h.state().FaceTable[h.state().CardValue[28]].picture->name() + "@2x");
  ASSERT_TRUE(face && twice);
  // The face lies two lines in from the card's edges, at its size inside them: sampled there,
  // the twice-size picture.
  const tk::Rect card = render::toDevice(scale, h.ui().cardPanel[28]->windowRect());
  const tk::Rect inside = card.inset(2 * scale.lineWidth());
  const int w = scale.deviceLengthInside(200, 2), ht = scale.deviceLengthInside(120, 2);
  const auto standsIn = [&](int x, int y) {
    return twice->pixel((2 * x + 1) * twice->width / (2 * w), (2 * y + 1) * twice->height / (2 * ht));
  };
  for (auto [fx, fy] : {std::pair{1, 1}, {2, 1}, {3, 3}}) {
    const int x = inside.w * fx / 4, y = inside.h * fy / 4;
    EXPECT_EQ(screen.at(inside.x + x, inside.y + y), standsIn(x, y)) << x << ", " << y;
  }
  Worker worker(scaled.shown());
  ASSERT_TRUE(arrivals.waitFor(14));  // the card's face first, then the deal's others
  render::redrawShowing(h.main(), scaled.shown().takeArrived());
  const std::vector<tk::Rect> dirty = h.main().takeDirty();
  ASSERT_FALSE(dirty.empty());
  for (const tk::Rect& r : dirty) {
    EXPECT_EQ(r.intersect(h.ui().cardPanel[28]->windowRect()), r) << "only the turned card shows a face";
    painter->paint(h.main(), screen.view(), render::deviceArea(scale, r));
  }
  painter->paint(h.main(), whole.view(), whole.view().bounds());
  EXPECT_EQ(screen.pixels(), whole.pixels());
  const tk::ImageRef ready = render::ScaledPictures::resized(*twice, w, ht, false);
  int differing = 0, fromStandIn = 0;
  for (int y = 0; y < inside.h; ++y)
    for (int x = 0; x < inside.w; ++x) {
      differing += screen.at(inside.x + x, inside.y + y) != ready->pixel(x, y);
      fromStandIn += screen.at(inside.x + x, inside.y + y) != standsIn(x, y);
    }
  EXPECT_EQ(differing, 0) << "the face as it was made for the screen";
  EXPECT_GT(fromStandIn, inside.w * inside.h / 10) << "the stand-in is gone";
}

// What the painter drew is not kept by it: back on the title screen, a face the board showed is
// given back.
TEST_F(ShownFaces, AFaceTheBoardShowedIsGivenBackOnTheTitleScreen) {
  h.startGame(1, 2);
  h.clickCard(28);
  painter->paint(h.main(), screen.view(), screen.view().bounds());
  const tk::ImageRef& face = h.ui().cardImage[28]->image();
  const std::weak_ptr<const tk::Image> drawn =
      scaled.shown().at(face, scale.deviceLengthInside(200, 2), scale.deviceLengthInside(120, 2));
  ASSERT_FALSE(drawn.expired());
  h.clickControl(*h.ui().Imagemenu);
  painter->paint(h.main(), screen.view(), screen.view().bounds());
  EXPECT_TRUE(drawn.expired());
}

}  // namespace

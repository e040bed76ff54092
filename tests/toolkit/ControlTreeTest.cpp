/*
 * Checks the control tree without a real window: which control takes a click, what is marked for
 * redrawing, how sizes follow bevels and text, how animations step, and which window is active.
 * Most tests share a fixture with one shown form of 400 by 300, and each control added through it
 * logs its name when clicked. Taking the dirty areas also clears them, so tests do that before the
 * change they want to observe.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/EditField.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/RadioGroup.h"

namespace {

struct TreeFixture : ::testing::Test {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  std::vector<std::string> clicks;

  TreeFixture() {
    form.resize(400, 300);
    form.showWindow();
  }
  // Extra arguments go to the control's constructor after its name. The parent owns the control,
  // so the returned reference is good only as long as the parent keeps it.
  template <class T, class... A>
  T& add(tk::Control& parent, tk::Rect r, const std::string& name, A&&... a) {
    T& c = parent.add(std::make_unique<T>(name, std::forward<A>(a)...));
    c.setBounds(r);
    c.onClick = [this, name] { clicks.push_back(name); };
    return c;
  }
  // `change` marks exactly the place of `c` for redrawing; made again, it marks nothing.
  void expectOneRedraw(const tk::Control& c, const std::function<void()>& change, const std::string& what) {
    // Marks left by adding the control or by earlier steps are taken away first, so that only
    // `change` is measured.
    form.takeDirty();
    change();
    EXPECT_EQ(form.takeDirty(), std::vector<tk::Rect>{c.windowRect()}) << what;
    // The first call has already taken the dirty areas, so a setter that marks without comparing
    // values would show up here.
    change();
    EXPECT_FALSE(form.dirty()) << what << " made again";
  }
};

TEST_F(TreeFixture, WindowedControlsLieAbovePicturesMadeLater) {
  auto& panel = add<tk::Panel>(form, {0, 0, 100, 100}, "panel");
  auto& picture = add<tk::Picture>(form, {0, 0, 100, 100}, "picture");
  app.click(form, {50, 50});
  EXPECT_EQ(clicks, std::vector<std::string>{"panel"});
  auto order = form.paintOrder();
  // The paint order runs from bottom to top: the picture is painted first although it was added
  // last.
  EXPECT_EQ(order[0], &picture);
  EXPECT_EQ(order[1], &panel);
}

TEST_F(TreeFixture, LaterSiblingsLieAboveAndBringToFrontReorders) {
  auto& a = add<tk::Panel>(form, {0, 0, 100, 100}, "a");
  add<tk::Panel>(form, {50, 50, 100, 100}, "b");
  // The point (75, 75) lies in both panels, so the order decides who gets it. At (120, 120) only b
  // is hit, since a ends at 100.
  app.click(form, {75, 75});
  a.bringToFront();
  app.click(form, {75, 75});
  app.click(form, {120, 120});
  EXPECT_EQ(clicks, (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(TreeFixture, HiddenAndDisabledControlsAndTheirChildren) {
  auto& board = add<tk::Panel>(form, {0, 0, 200, 200}, "board");
  auto& card = add<tk::Picture>(board, {10, 10, 50, 50}, "card");
  auto& mark = add<tk::Picture>(form, {300, 0, 50, 50}, "mark");
  mark.onClick = nullptr;  // a shown picture without a handler still takes the click
  // Added after the mark, this picture would lie above it if shown. Hidden, it leaves the click at
  // (310, 10) to the mark, which logs nothing.
  add<tk::Picture>(form, {300, 0, 50, 50}, "under").hide();
  app.click(form, {20, 20});
  board.setEnabled(false);
  app.click(form, {20, 20});  // a disabled ancestor swallows the click
  board.setEnabled(true);
  card.setEnabled(false);
  // The disabled card takes the click without passing it to the board below, so the log gains no
  // entry.
  app.click(form, {20, 20});
  card.setEnabled(true);
  card.hide();
  app.click(form, {20, 20});  // the board under it takes it
  app.click(form, {310, 10});
  EXPECT_EQ(clicks, (std::vector<std::string>{"card", "board"}));
  EXPECT_FALSE(card.isShown());
}

TEST_F(TreeFixture, BevelsShrinkTheAreaOfAFillingPicture) {
  auto& slot = add<tk::Panel>(form, {20, 30, 200, 120}, "slot");
  slot.setBevels(tk::Bevel::None, tk::Bevel::None);
  auto& face = add<tk::Picture>(slot, {}, "face");
  face.setFillsParent(true);
  EXPECT_EQ(face.bounds(), (tk::Rect{0, 0, 200, 120}));
  slot.setBevels(tk::Bevel::Raised, tk::Bevel::Lowered);
  // Two bevels of one pixel each take 2 from every side: 200 - 4 = 196 and 120 - 4 = 116.
  EXPECT_EQ(face.bounds(), (tk::Rect{2, 2, 196, 116}));
  // Bounds count from the parent's corner and windowRect from the window's: 20 + 2 and 30 + 2.
  EXPECT_EQ(face.windowRect(), (tk::Rect{22, 32, 196, 116}));
  slot.setBevels(tk::Bevel::Raised, tk::Bevel::None);
  slot.setWidth(25);
  // With one bevel left, 25 - 2 = 23 and 120 - 2 = 118. Changing the width refits the picture just
  // as changing the bevels does.
  EXPECT_EQ(face.bounds(), (tk::Rect{1, 1, 23, 118}));
}

TEST_F(TreeFixture, RadioGroupRunsItsHandlerOnlyOnAChange) {
  auto& group = add<tk::RadioGroup>(form, {}, "group", "caption", std::vector<std::string>{"a", "b"}, 2, 0);
  int runs = 0;
  group.onClick = [&] {
    ++runs;
    // This holds only if the new index is stored before the handler runs; otherwise the nested
    // call would count as another change.
    group.setItemIndex(1);  // a nested set to the value it has does nothing
  };
  group.setItemIndex(0);
  EXPECT_EQ(runs, 0);
  group.setItemIndex(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(group.itemIndex(), 1);
}

TEST_F(TreeFixture, ChangesMarkOnlyTheirPlaceForRedrawing) {
  auto& pic = add<tk::Picture>(form, {10, 20, 30, 40}, "pic");
  form.takeDirty();
  pic.hide();
  pic.show();
  auto dirty = form.takeDirty();
  // Hiding and showing mark the same place twice, yet it is listed once.
  ASSERT_EQ(dirty.size(), 1u);
  EXPECT_EQ(dirty[0], (tk::Rect{10, 20, 30, 40}));
  pic.hide();
  form.takeDirty();
  pic.setLeft(100);  // a hidden control changes nothing on screen
  EXPECT_FALSE(form.dirty());
}

TEST_F(TreeFixture, SettersRedrawTheControlOnlyWhenTheyChangeIt) {
  // Each first call below has to differ from the control's present state, or expectOneRedraw would
  // find nothing marked.
  const tk::Font courier{"Courier", 16, false, false, tk::colors::grey};
  auto& label = add<tk::Label>(form, {10, 20, 30, 40}, "label");
  expectOneRedraw(
      label, [&] { label.setTransparent(true); }, "label transparency");
  expectOneRedraw(
      label, [&] { label.setColor(tk::colors::black); }, "label colour");
  expectOneRedraw(
      label, [&] { label.setAlignment(tk::Align::Center); }, "label alignment");
  auto& list = add<tk::ListBox>(form, {50, 20, 60, 70}, "list");
  expectOneRedraw(
      list, [&] { list.setColor(tk::colors::black); }, "list colour");
  expectOneRedraw(
      list, [&] { list.setFont(courier); }, "list font");
  expectOneRedraw(
      list, [&] { list.setItemHeight(20); }, "list item height");
  expectOneRedraw(
      list, [&] { list.setBorder(false); }, "list border");
  expectOneRedraw(
      list,
      [&] {
        list.setItems({"a", "b"});
      },
      "list items");
  // Index 1 exists because the step before left two items in the list.
  expectOneRedraw(
      list, [&] { list.setItem(1, "c"); }, "one list item");
  auto& field = add<tk::EditField>(form, {120, 20, 80, 21}, "field");
  expectOneRedraw(
      field, [&] { field.setColor(tk::colors::black); }, "field colour");
  expectOneRedraw(
      field, [&] { field.setFont(courier); }, "field font");
  expectOneRedraw(
      field, [&] { field.setText("Ann"); }, "field text");
  // Here the control is the form itself, so the one area expected is the whole window.
  expectOneRedraw(
      form, [&] { form.setColor(tk::colors::white); }, "window colour");
}

// A disabled panel, picture or label looks as an enabled one: only the edit field greys.
TEST_F(TreeFixture, EnabledStateRedrawsOnlyWhatShowsIt) {
  auto& board = add<tk::Panel>(form, {0, 0, 300, 200}, "board");
  auto& card = add<tk::Picture>(board, {10, 10, 100, 60}, "card");
  auto& text = add<tk::Label>(board, {10, 80, 100, 20}, "text");
  auto& field = add<tk::EditField>(form, {10, 220, 100, 21}, "field");
  form.takeDirty();
  for (tk::Control* c : std::initializer_list<tk::Control*>{&board, &card, &text}) {
    c->setEnabled(false);
    c->setEnabled(true);
    EXPECT_FALSE(form.dirty()) << c->name();
  }
  expectOneRedraw(
      field, [&] { field.setEnabled(false); }, "field disabled");
  // This relies on the step before having left the field disabled; on an enabled field the call
  // would change nothing.
  expectOneRedraw(
      field, [&] { field.setEnabled(true); }, "field enabled");
}

// A one-pixel animation of three frames, 30, 40 and 30 ms long.
tk::ImageRef threeFrames() {
  auto image = std::make_shared<tk::Image>();
  image->width = image->height = 1;
  for (int delay : {30, 40, 30}) image->frames.push_back({{0xff000000u}, delay});
  return image;
}

// Text measured per character, as wide as the scale makes it.
struct ScaledMetrics final : tk::TextMetrics {
  int perCharacter = 6;
  tk::Point measure(const tk::Font&, const std::string& text) const override {
    return {static_cast<int>(text.size()) * perCharacter, 12};
  }
};

TEST_F(TreeFixture, AutoSizedLabelsTakeTheirSizeAgainWhenTheTextMeasuresDifferently) {
  ScaledMetrics metrics;
  app.setTextMetrics(metrics);
  auto& panel = add<tk::Panel>(form, {0, 0, 200, 100}, "panel");
  auto& sized = add<tk::Label>(panel, {3, 7, 0, 0}, "sized");
  sized.setAutoSize(true);
  sized.setCaption("Wrong Moves:");
  auto& fixed = add<tk::Label>(form, {0, 200, 50, 13}, "fixed");
  fixed.setCaption("Wrong Moves:");
  // The caption has 12 characters, so 12 * 6 = 72 wide, and 12 * 7 = 84 once the scale changes.
  // The label without auto-size keeps its 50.
  ASSERT_EQ(sized.bounds(), (tk::Rect{3, 7, 72, 12}));
  metrics.perCharacter = 7;
  app.textMetricsChanged();
  EXPECT_EQ(sized.bounds(), (tk::Rect{3, 7, 84, 12}));
  EXPECT_EQ(fixed.bounds(), (tk::Rect{0, 200, 50, 13}));
}

TEST_F(TreeFixture, AnimatedPicturesStepThroughTheirFramesAndLoop) {
  auto& pic = add<tk::Picture>(form, {0, 0, 1, 1}, "anim");
  pic.setImage(threeFrames());
  // The return value is the time of the next frame change. The first call starts the animation, so
  // frame 0 lasts until 1000 + 30, and frame 1 until 1030 + 40.
  EXPECT_EQ(form.advanceAnimations(1000), 1030);
  EXPECT_EQ(pic.frame(), 0u);
  EXPECT_EQ(form.advanceAnimations(1030), 1070);
  EXPECT_EQ(pic.frame(), 1u);
  // Steps are counted from when they were due, not from when the call came: 1100 + 30 = 1130,
  // although the call is at 1101.
  EXPECT_EQ(form.advanceAnimations(1101), 1130);  // 1100 brought the loop back to frame 0
  EXPECT_EQ(pic.frame(), 0u);
  pic.hide();
  EXPECT_EQ(form.advanceAnimations(1200), -1);  // nothing plays while hidden
}

// What an animation's frames change is kept apart from the other changes, with the frames it moved
// through; together they are every changed area.
TEST_F(TreeFixture, FrameChangesAreKeptApartFromOtherChanges) {
  auto& pic = add<tk::Picture>(form, {5, 6, 1, 1}, "anim");
  pic.setImage(threeFrames());
  auto& label = add<tk::Label>(form, {50, 60, 10, 10}, "label");
  form.advanceAnimations(1000);
  // Clears what adding the controls marked, so the changes taken later hold only what follows.
  form.takeChanges();
  form.advanceAnimations(1030);
  // Frame 1 was due at 1030 and frame 2 at 1070, so both steps are joined into one entry, from 0
  // to 2.
  form.advanceAnimations(1071);  // two frames on before the back end takes them
  label.setCaption("changed");
  const tk::Form::Changes changes = form.takeChanges();
  ASSERT_EQ(changes.frames.size(), 1u);
  EXPECT_EQ(changes.frames[0].picture, &pic);
  EXPECT_EQ(changes.frames[0].from, 0u);
  EXPECT_EQ(changes.frames[0].to, 2u);
  EXPECT_EQ(changes.frames[0].areas, std::vector<tk::Rect>{pic.windowRect()});
  EXPECT_EQ(changes.areas, std::vector<tk::Rect>{label.windowRect()});
  EXPECT_FALSE(form.dirty());

  form.advanceAnimations(1101);
  label.setCaption("again");
  // takeDirty joins both kinds of change, with the other areas ahead of the animation's. At 1101
  // the picture has moved on again, back to frame 0.
  EXPECT_EQ(form.takeDirty(), (std::vector<tk::Rect>{label.windowRect(), pic.windowRect()}));
}

TEST_F(TreeFixture, CursorComesFromTheControlUnlessTheWindowSetsOne) {
  auto& slot = add<tk::Panel>(form, {0, 0, 100, 100}, "slot");
  slot.setCursor(tk::Cursor::Hand);
  add<tk::Picture>(slot, {0, 0, 100, 100}, "image");
  // The picture on top has no cursor set, so the one of the panel holding it counts.
  EXPECT_EQ(form.cursorAt({50, 50}), tk::Cursor::Hand);
  EXPECT_EQ(form.cursorAt({150, 50}), tk::Cursor::Default);
  form.setWindowCursor(tk::Cursor::No);
  EXPECT_EQ(form.cursorAt({50, 50}), tk::Cursor::No);
}

TEST(Windows, ActivationFollowsShowingAndHidingAndThePrimaryWindowEndsTheProgram) {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  std::vector<std::string> log;
  auto& splash = app.createForm<tk::Form>(app, "splash", "");
  auto& main = app.createForm<tk::Form>(app, "main", "");
  splash.onActivate = [&] { log.push_back("splash"); };
  main.onActivate = [&] { log.push_back("main"); };
  // Starting shows the form created first, which gives the log its first "splash" and makes that
  // form the primary one.
  app.start();
  main.showWindow();
  splash.hideWindow();  // main was active: no change
  splash.showWindow();
  splash.hideWindow();  // main becomes active again
  EXPECT_EQ(log, (std::vector<std::string>{"splash", "main", "splash", "main"}));
  EXPECT_EQ(app.primary(), &splash);
  // Closing a window that is not the primary one leaves the program running.
  main.close();
  EXPECT_FALSE(app.terminated());
  splash.close();
  EXPECT_TRUE(app.terminated());
}

}  // namespace

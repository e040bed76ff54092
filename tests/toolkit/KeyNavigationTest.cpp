// Keys move a focus over the places a click reaches and click there: arrows go to the nearest
// place in their direction by the centre of the part a click reaches, Tab follows the window's
// order, and covered, hidden or disabled places are passed over. The ring shows only after a
// key and goes when the pointer moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/RecordedErrorBox.h"
#include "toolkit/Application.h"
#include "toolkit/EditField.h"
#include "toolkit/FocusRing.h"
#include "toolkit/KeyNavigation.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

namespace {

using tk::keys::Modifiers;
namespace keys = tk::keys;

struct Navigation : ::testing::Test {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox errors;
  tk::Application app{clock, errors};
  tk::Form& form = app.createForm<tk::Form>(app, "F", "F");
  tk::Panel& board = panel(form, {0, 0, 600, 400}, "board");
  std::vector<std::string> clicks;
  std::map<std::string, tk::Picture*> card;
  std::vector<tk::FocusStop> stops;
  tk::KeyNavigation nav{form, [this] { return stops; }};

  // Centres: A (60, 200), B (340, 200), C (160, 340), H (120, 80), J (235, 205); G's rect
  // centre is (220, 200), but K covers its left part and J its middle, so a click reaches it
  // only right of x = 240. Straight above A, D (60, 120) lies under E and F (60, 69) is disabled.
  Navigation() {
    form.resize(600, 400);
    form.showWindow();
    addCard("A", {20, 170, 80, 60});
    addCard("B", {300, 170, 80, 60});
    addCard("C", {120, 300, 80, 80});
    addCard("D", {40, 100, 40, 40});
    panel(board, {30, 90, 60, 60}, "E");
    addCard("F", {40, 50, 40, 38}).setEnabled(false);
    addCard("G", {180, 150, 80, 100});
    panel(board, {140, 140, 100, 120}, "K");
    addCard("J", {205, 175, 60, 60});
    addCard("H", {100, 60, 40, 40});
    form.onCommandKey = [this](int key, Modifiers held) { nav.key(key, held); };
    form.onPointerMoved = [this] { nav.hideRing(); };
  }
  static tk::Panel& panel(tk::Control& parent, tk::Rect r, const std::string& name) {
    auto& p = parent.add(std::make_unique<tk::Panel>(name));
    p.setBevels(tk::Bevel::None, tk::Bevel::None);
    p.setBounds(r);
    return p;
  }
  tk::Picture& addCard(const std::string& name, tk::Rect r) {
    tk::Panel& slot = panel(board, r, name + " slot");
    auto& face = slot.add(std::make_unique<tk::Picture>(name));
    face.setFillsParent(true);
    face.onClick = [this, name] { clicks.push_back(name); };
    card[name] = &face;
    stops.push_back({{&face}, &slot});
    return face;
  }
  void key(int k, Modifiers held = {}) { app.keyDown(form, k, held); }
  std::string focused() const { return nav.focused() ? nav.focused()->name() : ""; }
  // Brings the ring up on card `name` by Tab, as a player would.
  void focusByTab(const std::string& name) {
    key(keys::Tab);
    for (int i = 0; i < 10 && focused() != name; ++i) key(keys::Tab);
    ASSERT_EQ(focused(), name);
  }
};

TEST_F(Navigation, TheRingShowsAfterTheFirstKeyAndGoesWhenThePointerMoves) {
  EXPECT_EQ(form.focusRing(), nullptr);
  key(keys::Right);
  EXPECT_EQ(focused(), "A") << "the first key brings the ring up on the first place, without moving it";
  EXPECT_EQ(form.focusRing(), card["A"]->parent()) << "the ring goes around the whole slot";
  key(keys::Right);
  EXPECT_EQ(focused(), "J");
  app.pointerMoved(form);
  EXPECT_EQ(form.focusRing(), nullptr);
  key(keys::Enter);
  EXPECT_TRUE(clicks.empty()) << "a key while no ring shows only brings it back";
  EXPECT_EQ(form.focusRing(), card["J"]->parent());
  key(keys::Enter);
  EXPECT_EQ(clicks, std::vector<std::string>{"J"});
}

TEST_F(Navigation, ArrowsGoToTheNearestReachablePlaceInTheirDirection) {
  struct Case {
    const char* from;
    int key;
    const char* to;
  } cases[] = {
      {"A", keys::Right, "J"},  // G's reached part lies further right than its rect's centre
      {"J", keys::Right, "G"}, {"G", keys::Right, "B"}, {"B", keys::Right, "B"},  // nothing further right
      {"A", keys::Up, "H"},    // D is covered and F disabled, though nearer
      {"A", keys::Down, "C"},  // J lies nearer, but mostly to the side
      {"J", keys::Left, "A"},  {"H", keys::Down, "A"},  {"H", keys::Right, "G"},
  };
  for (const Case& c : cases) {
    focusByTab(c.from);
    key(c.key);
    EXPECT_EQ(focused(), c.to) << "from " << c.from << " by key " << c.key;
  }
}

TEST_F(Navigation, TabFollowsTheOrderOfThePlacesAndPassesOverWhatCannotBeClicked) {
  key(keys::Tab);
  std::vector<std::string> visited{focused()};
  for (int i = 0; i < 6; ++i) {
    key(keys::Tab);
    visited.push_back(focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C", "G", "J", "H", "A"}));
  key(keys::Tab, {.shift = true});
  EXPECT_EQ(focused(), "H");
  card["J"]->parent()->hide();
  key(keys::Tab, {.shift = true});
  EXPECT_EQ(focused(), "G") << "a hidden card is passed over";
  key(keys::Tab, {.ctrl = true});
  EXPECT_EQ(focused(), "G") << "Ctrl+Tab is not Tab";
}

TEST_F(Navigation, APressClicksWhereTheHitTestingGivesThePlaceAndIsIgnoredAsAClickWouldBe) {
  focusByTab("G");
  key(keys::Space);
  EXPECT_EQ(clicks, std::vector<std::string>{"G"}) << "G is reached only in its strip right of J";
  board.setEnabled(false);
  key(keys::Right);
  EXPECT_EQ(focused(), "B") << "a disabled board still lets the focus move";
  key(keys::Enter);
  EXPECT_EQ(clicks.size(), 1u) << "but takes no click";
  board.setEnabled(true);
  key(keys::Enter, {.alt = true});
  EXPECT_EQ(clicks.size(), 1u) << "Alt+Enter is not Enter";
  key(keys::Enter);
  EXPECT_EQ(clicks.back(), "B");
}

TEST_F(Navigation, AFieldTakesItsKeysAndTheTextFocusWhileTheFocusIsOnIt) {
  auto& field = form.add(std::make_unique<tk::EditField>("field"));
  field.setBounds({450, 300, 100, 20});
  stops.push_back({{&field}});
  focusByTab("H");
  key(keys::Tab);
  EXPECT_EQ(form.focus(), &field);
  app.typeText(form, "ab");
  key(keys::Left);
  key(keys::Backspace);
  EXPECT_EQ(field.text(), "b") << "the field's own keys";
  key(keys::Enter);
  EXPECT_TRUE(clicks.empty());
  key(keys::Tab);
  EXPECT_EQ(focused(), "A");
  EXPECT_EQ(form.focus(), nullptr);
  app.typeText(form, "c");
  EXPECT_EQ(field.text(), "b") << "typing reaches the field only while it has the focus";
}

// The ring reaches outside its control, so whatever moves, hides or shows the control or a
// parent of it marks all of the ring's area for redrawing.
TEST_F(Navigation, TheRingsWholeAreaIsRedrawnWhenItsControlChanges) {
  focusByTab("J");
  tk::Control& slot = *card["J"]->parent();
  const auto marked = [&] {
    const tk::Rect ring = tk::focusring::area(slot.windowRect());
    const std::vector<tk::Rect> dirty = form.takeDirty();
    for (int y = ring.y; y < ring.bottom(); ++y)
      for (int x = ring.x; x < ring.right(); ++x)
        if (std::none_of(dirty.begin(), dirty.end(), [&](const tk::Rect& d) { return d.contains({x, y}); }))
          return false;
    return true;
  };
  form.takeDirty();
  slot.setLeft(slot.left() + 30);
  EXPECT_TRUE(marked()) << "moved";
  slot.hide();
  EXPECT_TRUE(marked()) << "hidden";
  slot.show();
  EXPECT_TRUE(marked()) << "shown";
  board.hide();
  EXPECT_TRUE(marked()) << "its parent hidden";
}

}  // namespace

// The whole program played with keys: the focus moves over the cards a click reaches (judged
// here pixel by pixel through the hit-testing), Enter is a click in every state of a turn, the
// title menu and the high-score panel answer the keys, Escape is the board's menu picture and
// Ctrl+Q quits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"
#include "toolkit/Keys.h"

namespace {

using testing_support::ProgramHarness;
using tk::keys::Modifiers;
namespace keys = tk::keys;

// Given to startGame as the game type. These count from 1 while RaGrGame's itemIndex counts from
// 0: two players is 3 here and 2 there.
enum MenuGame { OnePlayer = 1, PlayerComputer = 2, PlayerPlayer = 3 };

// Sends the key through the application with the main window as its target, so Ctrl+Q and Tab
// enter by the same way.
void press(ProgramHarness& h, int key, Modifiers held = {}) { h.application().keyDown(h.main(), key, held); }

const tk::Control* focused(ProgramHarness& h) { return h.main().keyboard().focused(); }

// The cards a click takes now, and the high-score panel's OK (as position 0), found by asking
// the hit-testing at every pixel of the window, with the centres of the pixels that reach them;
// the cards in stacking order from the top one down, then OK.
struct SeenPlace {
  // 1 to 28 for a card, 0 for the panel's OK.
  int position;
  // The mean of the reachable pixels' centres in window coordinates. For a partly covered card
  // this is the middle of what shows, not of the card, and it may itself lie on a covered pixel.
  double x, y;
};
tk::Control* controlOf(ProgramHarness& h, int position) {
  return position == 0 ? static_cast<tk::Control*>(h.ui().Imageok) : h.ui().cardImage[position];
}
// Works in three passes: map each control back to its position, add up the pixels that reach it,
// then list the places in stacking order. Whatever the hit-testing never returns is left out,
// which makes the result independent of the keyboard code it is compared with.
std::vector<SeenPlace> clickablePlacesByPixels(ProgramHarness& h) {
  std::map<const tk::Control*, int> positionOf;
  for (int p = 0; p <= 28; ++p) positionOf[controlOf(h, p)] = p;
  struct Sum {
    double x = 0, y = 0, n = 0;
  };
  // A place gets an entry when its first pixel is found, so a wholly covered card has none and the
  // division below never meets a zero count.
  std::map<int, Sum> sums;
  for (int y = 0; y < h.main().height(); ++y)
    for (int x = 0; x < h.main().width(); ++x)
      if (auto it = positionOf.find(h.main().controlAt({x, y})); it != positionOf.end()) {
        Sum& s = sums[it->second];
        // Half a pixel is added to reach the pixel's centre: columns 10 to 13 add up to 48 over 4
        // pixels, a mean of 12.
        s.x += x + 0.5, s.y += y + 0.5, ++s.n;
      }
  std::vector<int> order;
  // The paint order ends with the panel drawn last, which lies on top, so it is walked backwards.
  // It lists the cards' panels, while the hit-testing above finds the images inside them.
  const std::vector<tk::Control*> stack = h.ui().SpelPanel->paintOrder();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    for (int p = 1; p <= 28; ++p)
      if (*it == h.ui().cardPanel[p]) order.push_back(p);
  order.push_back(0);
  std::vector<SeenPlace> out;
  // A place needs both a reachable pixel and an enabled control; a visible card that is disabled
  // is dropped here.
  for (int p : order)
    if (auto it = sums.find(p); it != sums.end() && controlOf(h, p)->enabled())
      out.push_back({p, it->second.x / it->second.n, it->second.y / it->second.n});
  return out;
}

// Gives -1 when the focus is on something other than a card or OK, or nowhere.
int focusedPlace(ProgramHarness& h) {
  for (int p = 0; p <= 28; ++p)
    if (focused(h) == controlOf(h, p)) return p;
  return -1;
}

// The high-score panel open over the board, which covers some cards wholly; a set gone, and a
// card turned.
void playPartOfAGame(ProgramHarness& h) {
  // The panel is opened before the game starts, so it is already in the way when the cards are
  // dealt.
  h.clickControl(*h.ui().Imagehigh);
  h.startGame(OnePlayer, 2);
  for (int p : h.positionsOf(1)) h.clickCard(p);
  h.advance(2000);
  // A 2 and a 3 make a turn without a set. The wait lets it resolve, so the single 4 picked
  // afterwards is the first card of a new turn and stays turned.
  for (int v : {2, 3}) h.clickCard(h.positionsOf(v)[0]);
  h.advance(2000);
  h.clickCard(h.positionsOf(4)[0]);
  ASSERT_TRUE(h.ui().HighPanel->visible());
}

TEST(KeyboardBoard, TabVisitsTheClickableCardsFromTheTopOfTheStackDown) {
  ProgramHarness h(3);
  h.startToTitle();
  playPartOfAGame(h);
  const std::vector<SeenPlace> clickable = clickablePlacesByPixels(h);
  std::vector<int> want, seen;
  for (const SeenPlace& c : clickable) want.push_back(c.position);
  // Counts cards that are visible and enabled but that no pixel reaches. Without at least one of
  // them, the test could not tell a Tab order that skips covered cards from one that ignores
  // covering.
  int covered = 0;
  for (int p = 1; p <= 28; ++p)
    covered += h.ui().cardPanel[p]->visible() && h.ui().cardImage[p]->enabled() &&
               std::find(want.begin(), want.end(), p) == want.end();
  ASSERT_GT(covered, 0) << "the panel covers some cards wholly";
  press(h, keys::Tab);
  // The focus is on the card's image, but the ring is expected on the panel that holds it.
  EXPECT_EQ(h.main().focusRing(), h.ui().cardPanel[focusedPlace(h)]) << "the ring goes around the slot";
  seen.push_back(focusedPlace(h));
  // One Tab has been recorded already, so `seen` ends one longer than the list of places, and its
  // last entry shows the return to the top card.
  for (std::size_t i = 0; i < want.size(); ++i) {
    press(h, keys::Tab);
    seen.push_back(focusedPlace(h));
  }
  want.push_back(want.front());  // and round again
  EXPECT_EQ(seen, want) << "the cards from the top, then the panel's OK";
  // The focus is back on the top card, the first of the round, so one step backwards must reach
  // the last place.
  press(h, keys::Tab, {.shift = true});
  EXPECT_EQ(focusedPlace(h), 0) << "Shift+Tab goes back to the panel's OK";
}

// From every clickable place, each arrow goes to the nearest clickable place by the centres of
// their visible parts, among those within 45 degrees of its direction; or stays.
TEST(KeyboardBoard, ArrowsGoToTheNearestClickableCardByTheCentreOfItsVisiblePart) {
  ProgramHarness h(3);
  h.startToTitle();
  playPartOfAGame(h);
  const std::vector<SeenPlace> places = clickablePlacesByPixels(h);
  struct Arrow {
    int key, dx, dy;
  };
  const Arrow arrows[] = {{keys::Left, -1, 0}, {keys::Right, 1, 0}, {keys::Up, 0, -1}, {keys::Down, 0, 1}};
  int moves = 0;
  // The focus is set afresh before each arrow, so a wrong move cannot spoil the cases after it.
  for (const SeenPlace& from : places)
    for (const Arrow& a : arrows) {
      h.main().keyboard().focusOn(*controlOf(h, from.position));
      int want = from.position;
      double best = 0;
      for (const SeenPlace& to : places) {
        // `along` is the distance in the arrow's direction and `across` the distance sideways. For
        // Right from (100,100), a centre at (160,130) has 60 along and 30 across and counts; one
        // at (120,150) has 20 and 50 and is dropped although it is nearer.
        const double along = (to.x - from.x) * a.dx + (to.y - from.y) * a.dy;
        const double across = std::abs((to.x - from.x) * a.dy + (to.y - from.y) * a.dx);
        if (to.position == from.position || along <= 0 || across > along) continue;
        const double d = std::hypot(along, across);
        // `want` still equal to the starting place means no candidate yet. The strict comparison
        // leaves a tie with the place higher in the stack, as the list runs from the top down.
        if (want == from.position || d < best) want = to.position, best = d;
      }
      press(h, a.key);
      EXPECT_EQ(focusedPlace(h), want) << "from " << from.position << " by key " << a.key;
      // Counts the cases where the focus should move, so that the test cannot pass on arrows that
      // nearly all expect to stay.
      moves += want != from.position;
    }
  EXPECT_GT(moves, 40);
}

// What a test can see of the game after an input: the turn, the cards, the board, the timers,
// the captions and the sounds asked for.
std::string observed(ProgramHarness& h) {
  std::ostringstream o;
  const game::GameState& s = h.state();
  for (int k = 1; k <= 7; ++k) o << s.TurnPicks[k] << ' ';
  // Writes a card as its number and three letters: "|3veb" is card 3 visible, enabled and showing
  // its back; "-" marks a card hidden or disabled, and "f" any other picture.
  for (int p = 1; p <= 28; ++p)
    o << '|' << p << (h.ui().cardPanel[p]->visible() ? 'v' : '-') << (h.ui().cardImage[p]->enabled() ? 'e' : '-')
      << (h.ui().cardImage[p]->image() == h.ui().Back->image() ? 'b' : 'f');
  o << " board " << h.ui().SpelPanel->enabled() << " timers " << h.ui().Timer1->enabled() << h.ui().TimerComp->enabled()
    << " sets " << s.SetsFound << " '" << h.ui().Player->caption() << "' " << h.ui().ScOne->caption() << ':'
    << h.ui().ScTwo->caption() << ' ' << h.ui().Errors->caption();
  o << " top " << h.ui().SpelPanel->paintOrder().back()->name() << " sounds";
  // Taking the sounds empties the record, so a second call reports just what was asked for since
  // the first. Two programs can be compared only if both are observed equally often.
  for (const auto& r : h.sound.take()) o << ' ' << r.op << r.sound;
  return o.str();
}

// Two programs dealt alike: one is clicked where a player would click, the other gets Enter
// with the focus on the same card. They must stay alike through every state of a turn.
TEST(KeyboardBoard, EnterOnAFocusedCardIsAClickInEveryStateOfATurn) {
  ProgramHarness mouse(5), keyboard(5);
  for (ProgramHarness* h : {&mouse, &keyboard}) {
    h->startToTitle();
    h->startGame(PlayerComputer, 1);
  }
  ASSERT_EQ(observed(mouse), observed(keyboard));
  const auto both = [&](int p) {
    mouse.clickCard(p);
    keyboard.main().keyboard().focusOn(*keyboard.ui().cardImage[p]);
    press(keyboard, keys::Enter);
  };
  // The positions come from one program and serve both, which holds because the comparison above
  // found them alike and both were made with the same number.
  const std::vector<int> one = mouse.positionsOf(1), two = mouse.positionsOf(2), three = mouse.positionsOf(3);
  // The steps form one running turn sequence: each starts in the state the step before it left, so
  // their order and waits matter. A wait of 0 keeps the next input in the same state, while 2000
  // lets the pending turn resolve.
  struct Step {
    const char* state;
    int card;
    int thenMs;
  } steps[] = {
      {"the person's first pick", one[0], 0},          {"the same card again, turned", one[0], 0},
      {"the pick that completes the turn", two[0], 0}, {"resolution pending, board blocked", three[0], 2000},
      {"the computer's turn", three[1], 500},          {"the computer's turn, a card turned", one[1], 3000},
  };
  for (const Step& s : steps) {
    both(s.card);
    // Compared once straight after the input and again after the wait, so a difference that shows
    // only when a timer fires is caught too.
    EXPECT_EQ(observed(mouse), observed(keyboard)) << s.state;
    mouse.advance(s.thenMs);
    keyboard.advance(s.thenMs);
    EXPECT_EQ(observed(mouse), observed(keyboard)) << "after " << s.state;
  }
  EXPECT_EQ(keyboard.ui().Player->caption(), mouse.ui().Player->caption());
  EXPECT_TRUE(keyboard.errors.messages.empty());
}

class KeyboardTitle : public ::testing::Test {
 protected:
  ProgramHarness h{2};
  void SetUp() override { h.startToTitle(); }
  // The control the ring is drawn around, null while no ring shows.
  const tk::Control* ring() { return h.main().focusRing(); }
  tk::Picture& pic(const char* name) { return h.ui().picture(name); }
  // Presses `key` until `target` has the focus, at most `limit` times.
  void pressUntil(int key, const tk::Control& target, int limit = 20) {
    // Presses nothing if the target already has the focus; the limit ends the loop when the key
    // never gets there.
    for (int i = 0; i < limit && focused(h) != &target; ++i) press(h, key);
    ASSERT_EQ(focused(h), &target);
  }
};

TEST_F(KeyboardTitle, TheMenuBarIsChosenAndTheGameStartedByKeys) {
  EXPECT_EQ(ring(), nullptr);
  press(h, keys::Right);
  EXPECT_EQ(ring(), &pic("ImageOnePlayer")) << "the first key shows the ring on the first choice, the current one";
  h.sound.take();
  press(h, keys::Enter);
  EXPECT_TRUE(h.sound.take().empty()) << "the current game type's mark answers no click";
  press(h, keys::Right);
  press(h, keys::Right);
  EXPECT_EQ(ring(), &pic("Imageplayerplayertom"));
  press(h, keys::Space);
  EXPECT_EQ(h.ui().RaGrGame->itemIndex(), 2);
  // The choice swaps the click target for its mark, so the ring must pass to a different picture
  // at the same option.
  EXPECT_EQ(ring(), &pic("Imageplayerplayer")) << "the ring stays on the option, now marked";
  press(h, keys::Right);
  EXPECT_EQ(ring(), &pic("Imagec2")) << "digit 1 is not on offer for a set size";
  // Three steps from digit 2 reach digit 5. The set sizes start at 2, so 5 cards is index 3.
  for (int i = 0; i < 3; ++i) press(h, keys::Right);
  press(h, keys::Enter);
  EXPECT_EQ(h.ui().RaGrCards->itemIndex(), 3) << "5 cards";
  pressUntil(keys::Tab, pic("ImageOffMusicTom"));
  press(h, keys::Enter);
  EXPECT_EQ(h.ui().RaGrMusic->itemIndex(), 1);
  press(h, keys::Left);
  press(h, keys::Enter);
  EXPECT_EQ(h.ui().RaGrMusic->itemIndex(), 0) << "the music's mark takes clicks";
  h.application().pointerMoved(h.main());
  EXPECT_EQ(ring(), nullptr) << "the pointer moved";
  pressUntil(keys::Tab, *h.ui().Imagestart);
  press(h, keys::Enter);
  // The caption carries both choices, which shows that they reached the game and not just the
  // menu.
  EXPECT_EQ(h.ui().Paneltext->caption(), "Two Players - 5 Cards");
  EXPECT_TRUE(h.errors.messages.empty());
}

TEST_F(KeyboardTitle, InLevelModeTheDigitsOneToFiveAreOnOffer) {
  // The first Right just shows the ring on the first choice; the second moves it to the computer
  // game, which Enter then picks.
  press(h, keys::Right);
  press(h, keys::Right);
  press(h, keys::Enter);
  ASSERT_EQ(h.ui().RaGrGame->itemIndex(), 1);
  std::vector<const tk::Control*> visited;
  // Seven steps cover the last game type, the five digits and the music switch. Digit 1 appears as
  // its mark because it is the current level; the other digits appear as click targets.
  for (int i = 0; i < 7; ++i) {
    press(h, keys::Right);
    visited.push_back(ring());
  }
  EXPECT_EQ(visited, (std::vector<const tk::Control*>{&pic("Imageplayerplayertom"), &pic("Imagec1"), &pic("imagec2tom"),
                                                      &pic("Imagec3tom"), &pic("Imagec4tom"), &pic("Imagec5tom"),
                                                      &pic("ImageOnMusic")}))
      << "the level's digits, and not 6 or 7";
}

TEST_F(KeyboardTitle, EscapeIsTheBoardsMenuPictureWhereItCanBeClicked) {
  h.sound.take();
  press(h, keys::Escape);
  EXPECT_TRUE(h.sound.take().empty()) << "no menu picture on the title screen";
  h.startGame(OnePlayer, 2);
  const std::vector<int> pair = h.positionsOf(1);
  // Both cards of a set complete the turn, which then waits to be resolved. Escape has to be
  // ignored until the 2000 ms below have passed; New staying enabled is the sign that the board is
  // still up.
  for (int p : pair) h.clickCard(p);
  press(h, keys::Escape);
  EXPECT_TRUE(h.ui().New->enabled()) << "the board is blocked while the turn waits";
  h.advance(2000);
  press(h, keys::Escape, {.alt = true});
  EXPECT_TRUE(h.ui().New->enabled()) << "Alt+Escape is not Escape";
  press(h, keys::Escape);
  EXPECT_FALSE(h.ui().New->enabled()) << "back on the title screen";
  EXPECT_TRUE(h.ui().NewPanel->visible());
}

TEST(KeyboardQuit, CtrlQEndsTheProgramOnEveryScreen) {
  struct Case {
    const char* screen;
    std::function<void(ProgramHarness&)> reach;
  } cases[] = {
      {"title screen", [](ProgramHarness&) {}},
      {"board", [](ProgramHarness& h) { h.startGame(OnePlayer, 2); }},
      {"name entry, quit disabled",
       [](ProgramHarness& h) {
         // With 7 cards to a set the 28 cards make 4 sets, so finding values 1 to 4 ends the game
         // and opens the name entry.
         h.startGame(OnePlayer, 7);
         for (int v = 1; v <= 4; ++v) {
           for (int p : h.positionsOf(v)) h.clickCard(p);
           h.advance(2000);
         }
         ASSERT_FALSE(h.ui().Quit->enabled());
         ASSERT_EQ(h.main().focus(), h.ui().Hightext);
       }},
  };
  for (const Case& c : cases) {
    ProgramHarness h(4);
    h.startToTitle();
    c.reach(h);
    // Q alone goes first, since Ctrl+Q ends the program and leaves nothing to test after it.
    press(h, keys::Q);
    EXPECT_FALSE(h.application().terminated()) << c.screen << ": Q alone";
    press(h, keys::Q, {.ctrl = true});
    EXPECT_TRUE(h.application().terminated()) << c.screen;
    EXPECT_FALSE(h.main().shown()) << c.screen;
  }
}

TEST(KeyboardHighScores, TheNameFieldKeepsItsKeysAndAfterTheSaveOkTakesTheFocus) {
  ProgramHarness h(4);
  h.startToTitle();
  h.startGame(OnePlayer, 7);
  // Plays all 4 sets with Enter alone, so the name entry is reached without a click.
  for (int v = 1; v <= 4; ++v) {
    for (int p : h.positionsOf(v)) {
      h.main().keyboard().focusOn(*h.ui().cardImage[p]);
      press(h, keys::Enter);
    }
    h.advance(2000);
  }
  ASSERT_EQ(h.main().focus(), h.ui().Hightext) << "name entry";
  tk::Application& app = h.application();
  app.typeText(h.main(), "Ann");
  // The key press by itself must add nothing to the name: the space comes from the typed text
  // below, and a second one would break the expected "Ann Lee".
  press(h, keys::Space);
  app.typeText(h.main(), " ");  // a space is typed text, as the desktop sends it
  app.typeText(h.main(), "Lxee");
  // The text is "Ann Lxee" with the caret at its end. Two steps left put it between the x and the
  // first e, so Backspace removes the x.
  for (int i = 0; i < 2; ++i) press(h, keys::Left);
  press(h, keys::Backspace);
  EXPECT_EQ(h.ui().Hightext->text(), "Ann Lee");
  press(h, keys::Enter, {.alt = true});
  EXPECT_TRUE(h.ui().Hightext->enabled()) << "Alt+Enter does not save";
  // The file's absence before the plain Enter and its presence after it tie the save to that one
  // key.
  EXPECT_FALSE(std::filesystem::exists(h.dir / "zandrevo.qwe"));
  press(h, keys::Enter);
  EXPECT_TRUE(std::filesystem::exists(h.dir / "zandrevo.qwe"));
  // The name starts after the first 20 characters of the row.
  EXPECT_EQ(h.ui().HighList->items()[0].substr(20), "Ann Lee");
  EXPECT_EQ(focused(h), h.ui().Imageok);
  EXPECT_EQ(h.main().focusRing(), h.ui().Imageok);
  press(h, keys::Enter);
  EXPECT_FALSE(h.ui().HighPanel->visible()) << "OK by the keys";
  // From the title screen the high-score picture and the panel's OK are reached by keys too.
  for (int i = 0; i < 20 && focused(h) != h.ui().Imagehigh; ++i) press(h, keys::Tab);
  press(h, keys::Enter);
  EXPECT_TRUE(h.ui().HighPanel->visible());
  // The arrows cross between the title screen and the open panel: Left goes from the high-score
  // picture to the start picture, and Down from there to the panel's OK.
  press(h, keys::Left);
  EXPECT_EQ(focused(h), h.ui().Imagestart);
  press(h, keys::Down);
  EXPECT_EQ(focused(h), h.ui().Imageok);
  press(h, keys::Enter);
  EXPECT_FALSE(h.ui().HighPanel->visible());
}

}  // namespace

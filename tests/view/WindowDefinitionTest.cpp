/*
 * Compares the windows the program builds with literal tables of stacking, bounds, looks,
 * captions, click handlers and timers. Each test gets a fresh harness whose program has been
 * started and run on by 1000 ms, then reads the live controls, either through the members of
 * `ui()` or by name through a form's `find`. No test here clicks or types, so the expected values
 * are those of an untouched start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ProgramHarness.h"
#include "toolkit/Label.h"
#include "view/WindowDefinitions.h"

namespace {

// Turns controls into their names, in the same order, so that a failed comparison prints a
// readable list instead of pointers.
std::vector<std::string> namesOf(const std::vector<tk::Control*>& controls) {
  std::vector<std::string> names;
  for (const tk::Control* c : controls) names.push_back(c->name());
  return names;
}

struct Definitions : ::testing::Test {
  testing_support::ProgramHarness h;
  // The order counts: time can only bring up the main window once the program has started, and
  // `named` searches that window.
  Definitions() {
    h.program->start();
    h.advance(1000);  // the main window exists now
  }
  // Throws on an unknown name, so a misspelt or removed control fails its test with the name in
  // the message instead of a null dereference.
  tk::Control& named(const std::string& name) {
    tk::Control* c = h.main().find(name);
    if (!c) throw std::runtime_error("missing " + name);
    return *c;
  }
};

TEST_F(Definitions, TopLevelStackingPutsTheTitleScreenOverTheBoardAndPicturesBeneath) {
  // Painting goes from back to front: the first name lies beneath all the others and the last one
  // on top.
  EXPECT_EQ(namesOf(h.main().paintOrder()),
            (std::vector<std::string>{"imageanim", "Paneltext", "SpelPanel", "PanelPlayer", "PanelStrack", "PanelError",
                                      "NewPanel", "PanelVal", "HighPanel", "New"}));
}

TEST_F(Definitions, BoardHoldsItsPicturesBeneathTheCardsInTheirMakingOrder) {
  // Panel2 comes before Panel1, so both stand in the literal list and the loop goes on from 3.
  std::vector<std::string> expected{"Bakgrund2", "Player", "Imagemenu", "Imagepil", "Panel2", "Panel1"};
  for (int n = 3; n <= 28; ++n) expected.push_back("Panel" + std::to_string(n));
  EXPECT_EQ(namesOf(h.ui().SpelPanel->paintOrder()), expected);
}

TEST_F(Definitions, PlacesSizesAndLookAsDefined) {
  struct Place {
    const char* name;
    // Left, top, width and height.
    tk::Rect bounds;
  } places[] = {
      {"Panel7", {56, 296, 25, 25}},        {"Panel20", {733, 392, 135, 120}},
      {"Panel28", {776, 248, 25, 25}},      {"Image7", {1, 1, 23, 23}},
      {"Imagemenu", {928, 1, 81, 33}},      {"Imagepil", {941, 34, 50, 200}},
      {"Panelmove1", {698, 120, 200, 120}}, {"Back", {737, 1, 200, 120}},
      {"Imagec7tom", {459, 28, 13, 18}},    {"ImageOnePlayerTom", {32, 30, 69, 17}},
      {"Hightext", {171, 250, 193, 21}},    {"PanelOK", {126, 235, 266, 38}},
      {"Imageok", {99, 6, 67, 28}},         {"HighList", {16, 2, 289, 148}},
      {"Label16", {4, 48, 13, 27}},         {"Errors", {17, 24, 51, 11}},
  };
  for (const Place& p : places) EXPECT_EQ(named(p.name).bounds(), p.bounds) << p.name;

  EXPECT_EQ(h.ui().SpelPanel->font(), (tk::Font{"Comic Sans MS", 27, true, false, tk::colors::white}));
  EXPECT_EQ(h.ui().cardPanel[1]->color(), tk::colors::black);
  EXPECT_EQ(h.ui().cardPanel[2]->color(), tk::colors::buttonFace);
  EXPECT_EQ(h.ui().cardPanel[5]->cursor(), tk::Cursor::Hand);
  EXPECT_EQ(h.ui().PanelStrack->outerBevel(), tk::Bevel::Raised);
  EXPECT_EQ(h.ui().rankLabel[9]->font().color, tk::colors::white);
  EXPECT_EQ(h.ui().rankLabel[1]->font().color, tk::colors::grey);
  // Captions and items are compared to the last blank: "1 " ends in one, and so do the first three
  // card counts below, but not "5" to "7".
  EXPECT_EQ(h.ui().rankLabel[1]->caption(), "1 ");
  EXPECT_EQ(h.ui().HighList->items()[2], "...                        ...");
  EXPECT_EQ(h.ui().RaGrLevel->caption(), " Choose Level Against Computer (2 cards)  ");
  EXPECT_EQ(h.ui().RaGrCards->items(), (std::vector<std::string>{"2 ", "3 ", "4 ", "5", "6", "7"}));
  // Enabled and visible are separate: both of these groups are hidden, yet only one is disabled.
  EXPECT_TRUE(h.ui().RaGrLevel->enabled());
  EXPECT_FALSE(h.ui().RaGrGame->enabled());
  EXPECT_TRUE(h.ui().Imagemenu->transparent());
}

TEST_F(Definitions, EveryScorePanelLabelButTheCountSizesItselfToItsText) {
  for (const tk::Control* panel : {h.ui().PanelPlayer, h.ui().PanelError})
    for (const auto& child : panel->children())
      if (auto* label = dynamic_cast<const tk::Label*>(child.get())) {
        // One comparison covers both cases: "Errors" must have a fixed size and every other label
        // must not.
        EXPECT_EQ(label->autoSize(), label->name() != "Errors") << label->name();
        if (label->autoSize()) {
          // Measured with the application's own metrics, so the expected width follows whatever
          // font measures the harness runs with.
          EXPECT_EQ(label->width(), h.application().textMetrics().measure(label->font(), label->caption()).x)
              << label->name();
        }
      }
}

TEST_F(Definitions, EveryHiddenHolderIsHiddenAndTheHandlersAreBoundByName) {
  for (const char* name :
       {"New", "OK", "Quit", "ButtonHigh", "Buttonok", "RaGrGame", "RaGrCards", "RaGrMusic", "RaGrLevel"})
    EXPECT_FALSE(named(name).visible()) << name;
  struct Binding {
    const char* control;
    const char* handler;
  } bindings[] = {{"Image1", "Image1Click"},          {"Image28", "Image28Click"},
                  {"Imagemenu", "NewClick"},          {"New", "NewClick"},
                  {"Imagestart", "OKClick"},          {"OK", "OKClick"},
                  {"ImageOnMusic", "RaGrMusicClick"}, {"RaGrMusic", "RaGrMusicClick"},
                  {"imagec2tom", "imagec2tomClick"},  {"Imageok", "ButtonokClick"},
                  {"Imagehigh", "ButtonHighClick"}};
  for (const Binding& b : bindings) {
    // The handler's name and the callable are checked separately, since a name alone would not
    // make a click do anything.
    EXPECT_EQ(named(b.control).clickHandler, b.handler) << b.control;
    EXPECT_TRUE(named(b.control).onClick) << b.control;
  }
  EXPECT_FALSE(named("ImageOnePlayer").onClick) << "the marks of game types answer no click";
  std::vector<std::string> timers;
  // Each timer becomes one string, such as "Timer1:2000:off", so one comparison covers names,
  // intervals, states and order.
  for (const auto& t : h.main().timers())
    timers.push_back(t->name() + ":" + std::to_string(t->interval()) + ":" + (t->enabled() ? "on" : "off"));
  EXPECT_EQ(timers, (std::vector<std::string>{"Timer1:2000:off", "TimerOm:50:off", "TimerStart:500:off",
                                              "Timer2:100:on", "Timer3:200:on", "TimerComp:500:off"}));
}

TEST_F(Definitions, SplashWindow) {
  tk::Form& splash = h.program->splash();
  EXPECT_EQ(splash.caption(), "Loading...");
  EXPECT_EQ(splash.width(), 292);
  EXPECT_EQ(splash.height(), 146);
  // The picture is larger than its window, 300 by 180 against 292 by 146.
  EXPECT_EQ(splash.find("StorBild1")->bounds(), (tk::Rect{0, 0, 300, 180}));
  // Centred on a screen of 1024 by 768, which gives 366, 311.
  EXPECT_EQ(splash.position(), (tk::Point{(1024 - 292) / 2, (768 - 146) / 2}));
}

}  // namespace

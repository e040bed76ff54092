// The error box as the program shows it: a modal window of the toolkit over the active one.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/RecordedErrorBox.h"
#include "tests/support/ScriptedModalLoop.h"
#include "toolkit/Application.h"
#include "toolkit/EditField.h"
#include "toolkit/ErrorBoxForm.h"
#include "toolkit/Keys.h"
#include "toolkit/ModalErrorBox.h"
#include "toolkit/Panel.h"

namespace {

using testing_support::ScriptedModalLoop;

// Drives an error box that blocks its caller: a handler throws during a click, the box opens, and
// the click returns only once the box has closed. A test puts its steps in `loop.whileOpen`, which
// runs against the open box in the middle of that click, so checks inside it see the modal state
// and checks after the click see what is left behind. The last two tests do without the fixture:
// one gives the error box a screen that fails, the other builds box forms directly to measure how
// their text is broken into lines.
tk::Point middleOf(const tk::Control& c) {
  const tk::Rect r = c.windowRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The order of the members matters: `app` is built with `errors`, and `attached` needs both `app`
// and `loop`. Destruction runs the other way, so the attachment ends while all three still exist.
struct ErrorBoxFixture : ::testing::Test {
  tk::VirtualClock clock;
  std::ostringstream echo;
  tk::ModalErrorBox errors{echo};
  tk::Application app{clock, errors};
  ScriptedModalLoop loop{app};
  tk::ModalErrorBox::Attachment attached = errors.attach(app, loop);
  tk::Form& main = app.createForm<tk::Form>(app, "Main", "Zandrevo");
  tk::Panel& button = main.add(std::make_unique<tk::Panel>("Button"));
  tk::EditField& field = main.add(std::make_unique<tk::EditField>("Field"));
  tk::Timer& tick = main.addTimer("Tick", 100, true);
  std::vector<std::string> log;

  ErrorBoxFixture() {
    app.title = "Zandrevo";
    main.resize(800, 600);
    main.setPosition({100, 50});
    button.setBounds({10, 10, 50, 20});
    field.setBounds({10, 40, 100, 20});
    main.setFocus(&field);
    // The click is logged before the throw, so the log counts each run of the handler even though
    // none returns normally.
    button.onClick = [this] {
      log.push_back("click");
      throw std::runtime_error("Cannot open file snd.sdl");
    };
    main.onActivate = [this] { log.push_back("activate"); };
    tick.onTimer = [this] { log.push_back("tick@" + std::to_string(clock.nowMs())); };
    main.showWindow();
    // Drops whatever showing the window logged, so that an "activate" found later can only come
    // from the test's own steps.
    log.clear();
  }
};

TEST_F(ErrorBoxFixture, WhileTheBoxIsUpTheWindowBelowTakesNoInputAndNoTimerFires) {
  loop.whileOpen = [&](tk::ErrorBoxForm& box) {
    EXPECT_EQ(box.caption(), "Zandrevo");
    EXPECT_EQ(box.lines(), std::vector<std::string>{"Cannot open file snd.sdl."});
    EXPECT_EQ(app.inputForm(), &box);
    EXPECT_EQ(app.active(), &main) << "the box does not take the active window";
    // The window is 800 by 600 at (100, 50), so a box 300 wide would have its left edge at 100 +
    // 500 / 2 = 350.
    EXPECT_EQ(box.position(), (tk::Point{100 + (800 - box.width()) / 2, 50 + (600 - box.height()) / 2}))
        << "centred over the active window";
    app.click(main, middleOf(button));
    app.keyDown(main, 'A');
    app.typeText(main, "abc");
    app.requestClose(main);
    // Fifty intervals of the 100 ms timer go by here, yet no tick may be logged before the box
    // closes.
    app.advanceTo(clock, clock.nowMs() + 5000);
    app.fireDueTimers();
    EXPECT_EQ(app.nextTimerDue(), -1);
    EXPECT_TRUE(main.shown()) << "a close request waits for the box";
    EXPECT_EQ(field.text(), "");
    // Closing the box comes last, because the click that opened it is still waiting to return.
    app.keyDown(box, tk::keys::Enter);
  };
  app.click(main, middleOf(button));
  EXPECT_EQ(log, std::vector<std::string>{"click"}) << "no second click, no timer, no activation meanwhile";
  EXPECT_EQ(echo.str(), "Zandrevo: Cannot open file snd.sdl.\n");
  EXPECT_EQ(app.forms().size(), 1u) << "the box is gone";
  EXPECT_EQ(app.inputForm(), &main);

  // The late timer ticks once, and the window takes input again.
  app.fireDueTimers();
  // The result is "abc" and not "abcabc": what was typed under the box was dropped, not kept for
  // later. The field still has the focus the fixture gave it.
  app.typeText(main, "abc");
  EXPECT_EQ(log, (std::vector<std::string>{"click", "tick@5000"}));
  EXPECT_EQ(field.text(), "abc");
}

TEST_F(ErrorBoxFixture, OkEnterSpaceAndEscapeCloseTheBoxOtherKeysDoNot) {
  struct Case {
    const char* what;
    std::function<void(tk::ErrorBoxForm&)> act;
    bool closes;
  } cases[] = {
      {"Enter", [&](tk::ErrorBoxForm& b) { app.keyDown(b, tk::keys::Enter); }, true},
      {"Space", [&](tk::ErrorBoxForm& b) { app.keyDown(b, tk::keys::Space); }, true},
      {"Escape", [&](tk::ErrorBoxForm& b) { app.keyDown(b, tk::keys::Escape); }, true},
      {"OK", [&](tk::ErrorBoxForm& b) { app.click(b, middleOf(b.okButton())); }, true},
      {"A", [&](tk::ErrorBoxForm& b) { app.keyDown(b, 'A'); }, false},
      {"Left", [&](tk::ErrorBoxForm& b) { app.keyDown(b, tk::keys::Left); }, false},
      {"a click beside OK",
       [&](tk::ErrorBoxForm& b) {
         app.click(b, {5, b.height() - 5});
       },
       false},
  };
  for (const Case& c : cases) {
    bool closed = false;
    // `closed` is read before the fallback `dismiss()`, so a box the test has to close itself
    // still counts as left open. Each case opens a new box through its own click.
    loop.whileOpen = [&](tk::ErrorBoxForm& box) {
      c.act(box);
      closed = !box.shown();
      if (!closed) box.dismiss();
    };
    app.click(main, middleOf(button));
    EXPECT_EQ(closed, c.closes) << c.what;
  }
}

TEST_F(ErrorBoxFixture, TheBoxOpensAboveTheWindowsShownBeforeIt) {
  tk::Form& other = app.createForm<tk::Form>(app, "Other", "Other");
  other.resize(200, 100);
  button.onClick = [&] {
    other.showWindow();
    // Thrown after `other` is shown, so the box has two windows to open above.
    throw std::runtime_error("Failed");
  };
  app.click(main, middleOf(button));
  // Must hold before the entries at index 0 are read.
  ASSERT_EQ(loop.onScreenBefore.size(), 1u);
  EXPECT_EQ(loop.onScreenBefore[0], (std::vector<std::string>{"Main", "Other"}));
  EXPECT_EQ(loop.onScreenWith[0], (std::vector<std::string>{"Main", "Other", "ErrorBox"}));
  EXPECT_EQ(app.windowStack(), (std::vector<tk::Form*>{&main, &other}));
}

// A box that cannot be drawn leaves the player blind to every later error: the program ends.
TEST(ModalErrorBox, ABoxThatCannotBeShownEndsTheProgramAndSaysWhy) {
  struct BrokenScreen final : tk::ModalLoop {
    void showWindows() override { throw std::runtime_error("No font could be opened for MS Sans Serif"); }
    void runWhile(const std::function<bool()>&) override {}
  } screen;
  tk::VirtualClock clock;
  std::ostringstream echo;
  tk::ModalErrorBox errors{echo};
  tk::Application app{clock, errors};
  // Kept in a named variable so that the attachment lasts to the end of the test; an ignored
  // return value would be destroyed at once.
  const auto attached = errors.attach(app, screen);
  app.title = "Zandrevo";
  app.dispatch([] { throw std::runtime_error("Cannot open file snd.sdl"); });
  EXPECT_TRUE(errors.failed());
  EXPECT_TRUE(app.terminated());
  // The original error is echoed before the reason the box failed, so neither message hides the
  // other.
  EXPECT_EQ(echo.str(),
            "Zandrevo: Cannot open file snd.sdl.\n"
            "Zandrevo: the error cannot be shown on the screen (No font could be opened for MS Sans Serif)\n");
  EXPECT_TRUE(app.forms().empty()) << "no box is left behind";
}

// The box takes the text's width up to a limit, then breaks it into lines; long words break too.
TEST(ErrorBoxText, LongTextWrapsWithinTheBoxAndShortTextKeepsOneLine) {
  tk::VirtualClock clock;
  testing_support::RecordedErrorBox recorded;
  tk::Application app{clock, recorded};
  const tk::ErrorBoxForm one(app, "Zandrevo", "Cannot open file snd.sdl.");
  EXPECT_EQ(one.lines(), std::vector<std::string>{"Cannot open file snd.sdl."});

  // With no space in 300 characters, the path can only fit if it is broken inside the word.
  const std::string path(300, 'x');
  const std::string text = "Cannot open file " + path + ".\nSecond\tline.";
  const tk::ErrorBoxForm many(app, "Zandrevo", text);
  std::string joined;
  for (const std::string& line : many.lines()) {
    EXPECT_LE(app.textMetrics().measure({"MS Sans Serif", 13}, line).x, 420) << line;
    joined += line;
  }
  // The space after "file" and the newline are used up by line breaks and so are missing from the
  // joined text, while the tab comes back as a space.
  EXPECT_EQ(joined, "Cannot open file" + path + ".Second line.") << "nothing lost but the breaks";
  EXPECT_EQ(many.lines().back(), "Second line.");
  // The sum is 500: at most 420 for the text and 80 for the rest of the width.
  EXPECT_LE(many.width(), 3 + 14 + 32 + 14 + 420 + 14 + 3);

  const tk::ErrorBoxForm huge(app, "Zandrevo", std::string(100000, 'y'));
  EXPECT_LE(huge.height(), 600) << "a box of bounded size";
}

}  // namespace

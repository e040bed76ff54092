// The error box of a loop that runs once per frame: the box is up when the failing handler's
// dispatch returns, it is modal as the waiting box is, and errors that come meanwhile wait.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/ErrorBoxForm.h"
#include "toolkit/FrameErrorBox.h"
#include "toolkit/Keys.h"
#include "toolkit/Panel.h"

namespace {

// Drives an error box that does not block: the failing click returns with the box still open, and
// the test then sends it keys and plays the part of the frame loop by calling `errors.frame()`. A
// key closes the box, and the `frame()` after it clears the box away and brings up the next
// waiting error, so the tests look at the result only after that call.
struct FrameErrorBoxFixture : ::testing::Test {
  tk::VirtualClock clock;
  std::ostringstream echo;
  tk::FrameErrorBox errors{echo};
  tk::Application app{clock, errors};
  tk::Form& main = app.createForm<tk::Form>(app, "Main", "Zandrevo");
  tk::Panel& button = main.add(std::make_unique<tk::Panel>("Button"));
  tk::Timer& tick = main.addTimer("Tick", 100, true);
  std::vector<std::string> log;

  FrameErrorBoxFixture() {
    app.title = "Zandrevo";
    errors.attach(app);
    main.resize(800, 600);
    button.setBounds({10, 10, 50, 20});
    tick.onTimer = [this] { log.push_back("tick@" + std::to_string(clock.nowMs())); };
    main.showWindow();
  }
  // Gives null when no form is modal or the modal one is not an error box. Ask again after each
  // `frame()`, since the closed box is destroyed and a kept pointer would dangle.
  tk::ErrorBoxForm* box() { return dynamic_cast<tk::ErrorBoxForm*>(app.modalForm()); }
  void clickButton() { app.click(main, {20, 20}); }
};

TEST_F(FrameErrorBoxFixture, TheBoxIsUpAtOnceTakesTheInputAndHoldsTheTimersUntilItCloses) {
  int clicks = 0;
  button.onClick = [&] {
    ++clicks;
    throw std::runtime_error("Cannot open file snd.sdl");
  };
  clickButton();
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(box()->lines(), std::vector<std::string>{"Cannot open file snd.sdl."});
  EXPECT_EQ(echo.str(), "Zandrevo: Cannot open file snd.sdl.\n");

  clickButton();
  app.advanceTo(clock, 5000);
  app.serveWakeUp();
  EXPECT_EQ(clicks, 1) << "the window below takes no click";
  EXPECT_TRUE(log.empty()) << "no timer fires while the box is up";

  app.keyDown(*box(), tk::keys::Enter);
  errors.frame();
  EXPECT_EQ(app.modalForm(), nullptr);
  EXPECT_EQ(app.forms().size(), 1u) << "the closed box is gone";
  app.serveWakeUp();
  EXPECT_EQ(log, std::vector<std::string>{"tick@5000"}) << "the late timer ticks once";
}

TEST_F(FrameErrorBoxFixture, ErrorsThatComeWhileABoxIsUpShowOneAfterAnotherOldestFirst) {
  button.onClick = [&] {
    // Each inner dispatch catches its own error, so the handler carries on to the next line.
    // "third" leaves the handler itself and arrives last, at the dispatch of the click.
    app.dispatch([] { throw std::runtime_error("first"); });
    app.dispatch([] { throw std::runtime_error("second"); });
    throw std::runtime_error("third");
  };
  clickButton();
  std::vector<std::string> shown;
  // Three errors need three rounds; the limit of five makes a box that will not close fail the
  // comparison below instead of looping forever.
  for (int frame = 0; frame < 5 && box(); ++frame) {
    shown.push_back(box()->lines().at(0));
    app.keyDown(*box(), tk::keys::Escape);
    errors.frame();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"first.", "second.", "third."}));
  EXPECT_EQ(app.modalForm(), nullptr);
  EXPECT_EQ(app.forms().size(), 1u);
}

}  // namespace

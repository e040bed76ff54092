/*
 * Runs the program from its splash window to the title screen on a test clock and checks where
 * controls lie, which window is shown and active, which sounds are requested and how failures are
 * reported. Start-up activates the main window twice, with the splash coming back in between.
 * Several expectations follow from that: two sound loads, and two messages or boxes when the load
 * fails. The last tests end the program from the title screen, once by its picture and once
 * through the splash.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "sound/SoundNumbers.h"
#include "tests/support/ProgramHarness.h"
#include "tests/support/ScriptedModalLoop.h"
#include "toolkit/Keys.h"
#include "toolkit/ModalErrorBox.h"

namespace {

using testing_support::ProgramHarness;
using testing_support::SoundRequest;

// One screen size and the left and top that each named control must have on it. Places may be
// negative: on a screen smaller than the board, the panels reach past the left and top edges.
struct PlacementCase {
  int width, height;
  struct At {
    const char* name;
    tk::Point place;
  };
  std::vector<At> places;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PanelsLieAroundTheScreensCentre) {
  const PlacementCase& c = GetParam();
  ProgramHarness h(1, c.width, c.height);
  h.startToTitle();
  EXPECT_EQ(h.main().width(), c.width);
  for (const auto& at : c.places) {
    const tk::Control* control = h.main().find(at.name);
    ASSERT_TRUE(control) << at.name;
    EXPECT_EQ((tk::Point{control->left(), control->top()}), at.place) << at.name;
  }
}

// Each place keeps a fixed distance from the screen's centre. NewPanel's corner is 500 left of it
// and 256 above: a centre of 512, 384 gives 12, 128, and a centre of 400, 300 gives -100, 44.
INSTANTIATE_TEST_SUITE_P(Screens, Placement,
                         ::testing::Values(PlacementCase{1024,
                                                         768,
                                                         {{"NewPanel", {12, 128}},
                                                          {"SpelPanel", {12, 128}},
                                                          {"PanelVal", {12, 85}},
                                                          {"PanelError", {13, 129}},
                                                          {"PanelPlayer", {13, 129}},
                                                          {"PanelStrack", {21, 165}},
                                                          {"imageanim", {-88, 3}},
                                                          {"New", {950, 135}},
                                                          {"HighPanel", {247, 193}},
                                                          {"Paneltext", {112, 98}}}},
                                           PlacementCase{800,
                                                         600,
                                                         {{"NewPanel", {-100, 44}},
                                                          {"SpelPanel", {-100, 44}},
                                                          {"PanelVal", {-100, 1}},
                                                          {"imageanim", {-200, -81}},
                                                          {"HighPanel", {135, 109}},
                                                          {"Paneltext", {0, 14}}}}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(Placement, ALaterResizeMovesEverythingThePlacementPlaces) {
  ProgramHarness h;
  h.startToTitle();
  h.main().resize(1280, 800);
  // The centre is now 640, 400, so the distances from the table give 640 - 500 = 140 and 400 - 256
  // = 144, and for the top of PanelVal 400 - 299 = 101.
  EXPECT_EQ(h.ui().NewPanel->left(), 140);
  EXPECT_EQ(h.ui().NewPanel->top(), 144);
  EXPECT_EQ(h.ui().PanelVal->top(), 101);
  // Also what only activation places: the animation and the button go with the board.
  EXPECT_EQ((tk::Point{h.ui().imageanim->left(), h.ui().imageanim->top()}), (tk::Point{40, 19}));
  // New lies 438 right of the centre and 249 above it: 640 + 438 = 1078 and 400 - 249 = 151.
  EXPECT_EQ((tk::Point{h.ui().New->left(), h.ui().New->top()}), (tk::Point{1078, 151}));
}

TEST(StartUp, SplashThenMainWindowThenTitleScreen) {
  ProgramHarness h;
  h.program->start();
  EXPECT_TRUE(h.program->splash().shown());
  EXPECT_EQ(h.application().active(), &h.program->splash());
  // Counted from start(), the main window is due at 1000, the splash is back at 1100 and the title
  // screen opens at 1600. The first and last of these are checked one step early as well, which
  // pins the exact moment.
  h.advance(999);
  EXPECT_FALSE(h.program->mainWindow());

  h.advance(1);
  ASSERT_TRUE(h.program->mainWindow());
  EXPECT_TRUE(h.main().shown());
  EXPECT_FALSE(h.program->splash().shown()) << "the main window's activation hides the splash";
  EXPECT_EQ(h.random.clockSeeds, 1);
  EXPECT_EQ(h.program->shared().TitleTick, 1);
  EXPECT_TRUE(h.ui().New->enabled());
  EXPECT_TRUE(h.ui().PanelVal->visible());
  EXPECT_FALSE(h.ui().Imagestart->visible());
  // The first activation loads and attaches the library but plays nothing, as the title screen is
  // not open yet.
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{{"Load", -1}, {"Attach", -1}}));
  EXPECT_EQ(h.sound.loadedFiles.back(), "snd.sdl");

  // The splash returns and takes the activation from the main window. Hiding it again at 1600 is
  // what activates the main window a second time.
  h.advance(100);
  EXPECT_TRUE(h.program->splash().shown());
  EXPECT_EQ(h.application().active(), &h.program->splash());
  EXPECT_TRUE(h.sound.take().empty());

  h.advance(499);
  EXPECT_TRUE(h.program->splash().shown());
  h.advance(1);
  EXPECT_FALSE(h.program->splash().shown());
  EXPECT_EQ(h.application().active(), &h.main());
  // The second activation loads and attaches again before the title screen opens. The four
  // requests after that are the ones a click on Imagemenu makes in a game, including the stop of
  // game music that was never requested here.
  EXPECT_EQ(h.sound.take(), (std::vector<SoundRequest>{{"Load", -1},
                                                       {"Attach", -1},
                                                       {"Play", snd::Click},
                                                       {"Replay", snd::SceneChange},
                                                       {"Stop", snd::GameMusic},
                                                       {"PlayLooped", snd::TitleMusic}}));
  EXPECT_FALSE(h.ui().New->enabled());
  EXPECT_TRUE(h.ui().ButtonHigh->enabled());
  EXPECT_TRUE(h.ui().TimerOm->enabled());
  EXPECT_TRUE(h.ui().Imagestart->visible());
  EXPECT_TRUE(h.ui().NewPanel->visible());
  EXPECT_FALSE(h.ui().Timer2->enabled());
  EXPECT_FALSE(h.ui().TimerStart->enabled());

  // Runs far past the last stage, so a timer that opened another window would show as a third form
  // beside the splash and the main window.
  h.advance(5000);
  EXPECT_EQ(h.application().forms().size(), 2u) << "exactly one main window";
  EXPECT_TRUE(h.errors.messages.empty());
}

TEST(StartUp, AMissingSoundLibraryIsReportedAndTheTitleScreenStillOpens) {
  ProgramHarness h;
  h.sound.failLoad = true;
  h.startToTitle();
  ASSERT_EQ(h.errors.messages.size(), 2u) << "once per activation";
  EXPECT_EQ(h.errors.messages[0].caption, "Zandrevo");
  EXPECT_EQ(h.errors.messages[0].text, "Cannot open file snd.sdl.");
  EXPECT_FALSE(h.program->splash().shown());
  // The failed load leaves the activation before it places anything, so imageanim is not at the
  // -88 it has at 1024 x 768. NewPanel is also placed on resize and has its usual 12.
  EXPECT_EQ(h.ui().imageanim->left(), 0) << "the activation's placement was skipped";
  EXPECT_EQ(h.ui().NewPanel->left(), 12) << "the resize placement still ran";
  EXPECT_FALSE(h.ui().New->enabled());
}

// With modal boxes: each box opens over the main window once that window is shown, and
// start-up goes on to the title screen after Enter closes it.
TEST(StartUp, AMissingSoundLibraryShowsTwoBoxesOverTheShownMainWindowThenTheTitleScreen) {
  std::ostringstream echo;
  tk::ModalErrorBox boxes(echo);  // outlives the program, which holds it
  ProgramHarness h;
  // Replaces the harness's program with one that reports to the modal boxes instead of h.errors.
  // It has to come before the loop and the attachment, which are given the application used from
  // here on.
  h.program = std::make_unique<app::Program>(
      app::ProgramServices{h.clock, boxes, h.sound, h.random, h.pictures.source(), h.dir});
  h.application().screenSize = {1024, 768};
  testing_support::ScriptedModalLoop loop(h.application());
  // Held in a variable to the end of the test, past startToTitle(), during which the boxes open.
  const auto attached = boxes.attach(h.application(), loop);
  std::vector<tk::Point> places;
  // Plays the player's part for each box. The place is noted before Enter closes the box; without
  // the key, start-up would not go on.
  loop.whileOpen = [&](tk::ErrorBoxForm& box) {
    EXPECT_EQ(box.lines(), std::vector<std::string>{"Cannot open file snd.sdl."});
    places.push_back(box.position());
    h.application().keyDown(box, tk::keys::Enter);
  };
  h.sound.failLoad = true;
  h.startToTitle();

  using Names = std::vector<std::string>;
  // Form2 is the splash and Form1 the main window. The first load fails while the splash is still
  // up, so both are on screen; at the second activation the splash is already hidden.
  EXPECT_EQ(loop.onScreenBefore, (std::vector<Names>{{"Form2", "Form1"}, {"Form1"}}));
  EXPECT_EQ(loop.onScreenWith, (std::vector<Names>{{"Form2", "Form1", "ErrorBox"}, {"Form1", "ErrorBox"}}));
  ASSERT_EQ(places.size(), 2u);
  // A box with the same caption and text has the size of those shown, so the centred place can be
  // worked out without fixed measures.
  const tk::ErrorBoxForm sample(h.application(), "Zandrevo", "Cannot open file snd.sdl.");
  EXPECT_EQ(places[0], (tk::Point{(1024 - sample.width()) / 2, (768 - sample.height()) / 2}));
  EXPECT_EQ(places[1], places[0]);
  // Besides opening a box, each report writes one line to the stream, the caption followed by the
  // text.
  EXPECT_EQ(echo.str(), "Zandrevo: Cannot open file snd.sdl.\nZandrevo: Cannot open file snd.sdl.\n");
  EXPECT_TRUE(h.ui().Imagestart->isShown()) << "the title screen follows";
  EXPECT_EQ(h.application().forms().size(), 2u);
}

TEST(StartUp, AMainWindowThatCannotBeBuiltIsReportedOnceAndEndsTheProgram) {
  ProgramHarness h;
  // Destroys the harness's program first; a direct assignment would construct the new one while
  // the old one still existed.
  h.program = nullptr;
  // Throws for one slot and returns no picture for the others, so that building the main window
  // fails. The wording of the exception is not checked.
  auto broken = [](std::string_view slot) -> tk::ImageRef {
    if (slot == "Bakgrund2") throw std::runtime_error("Failed to Create DirectSound");
    return nullptr;
  };
  h.program = std::make_unique<app::Program>(app::ProgramServices{h.clock, h.errors, h.sound, h.random, broken, h.dir});
  h.program->start();
  // Goes well beyond the 1000 at which the main window is due, so a repeated attempt would add a
  // second message.
  h.advance(5000);
  EXPECT_EQ(h.errors.messages.size(), 1u);
  EXPECT_TRUE(h.application().terminated());
  EXPECT_FALSE(h.program->mainWindow());
  EXPECT_TRUE(h.program->mainWindowFailed()) << "the program ends with a failure";
}

TEST(Quit, TheQuitPictureStopsTheTimersAndEndsTheProgram) {
  ProgramHarness h;
  h.startToTitle();
  h.clickControl(*h.ui().Imagequit);
  EXPECT_TRUE(h.application().terminated());
  // TimerOm runs while the title screen is open, so this shows that quitting has stopped it.
  EXPECT_FALSE(h.ui().TimerOm->enabled());
  EXPECT_FALSE(h.ui().Timer1->enabled());
  EXPECT_FALSE(h.program->splash().shown());
}

TEST(Quit, ClosingTheSplashWindowEndsTheProgramWhileTheMainWindowIsOpen) {
  ProgramHarness h;
  h.startToTitle();
  // The splash is hidden by now but still exists, and closing it is enough to end the program.
  h.program->splash().close();
  EXPECT_TRUE(h.application().terminated());
}

}  // namespace

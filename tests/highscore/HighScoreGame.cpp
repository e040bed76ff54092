// One whole game on a virtual clock, run in the current folder and told by lines on standard
// input what to play: the player of the two-games test, which starts two of these in one folder.
//
//   highscore_game SEED       starts the game and brings up the title screen (the list is read)
//   play CARDS WRONG NAME     plays a One Player game with that many wrong moves, enters NAME
//   quit
//
// It answers "title" once the title screen is up and "saved" after each name, each time after
// the lines "list: TEXT" of the nine ranks the panel shows and "error: TEXT" of every error box.
// Anything that goes wrong in the game ends it with "failed: WHAT" and status 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/support/ProgramHarness.h"
#include "toolkit/Keys.h"

namespace {

[[noreturn]] void failed(const std::string& what) {
  std::cout << "failed: " << what << std::endl;
  std::exit(1);
}

// The harness checks with gtest's assertions; outside a test they land in the ad hoc result.
void checkHarness(const std::string& step) {
  if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) failed(step);
}

void report(testing_support::ProgramHarness& h, std::size_t& errorsShown, const char* done) {
  for (const std::string& line : h.ui().HighList->items()) std::cout << "list: " << line << '\n';
  for (; errorsShown < h.errors.messages.size(); ++errorsShown)
    std::cout << "error: " << h.errors.messages[errorsShown].text << '\n';
  std::cout << done << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) failed("usage: highscore_game SEED");
  testing_support::ProgramHarness h(std::filesystem::path(),
                                    static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
  h.startToTitle();
  checkHarness("start");
  std::size_t errorsShown = 0;
  report(h, errorsShown, "title");

  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command, name;
    int cards = 0, wrong = 0;
    words >> command;
    if (command == "quit") return 0;
    if (command != "play" || !(words >> cards >> wrong) || !std::getline(words >> std::ws, name))
      failed("not understood: " + line);
    h.playOnePlayerGame(cards, wrong);
    checkHarness("play");
    if (!h.ui().Hightext->enabled()) failed("the result was not taken");
    h.application().typeText(h.main(), name);
    h.application().keyDown(h.main(), tk::keys::Enter);
    if (h.ui().Hightext->enabled()) failed("the name was not entered");
    h.clickControl(*h.ui().Imageok);
    checkHarness("close the panel");
    report(h, errorsShown, "saved");
  }
  return 0;
}

/*
 * Drives the whole game through a harness to check how a finished One Player game gets into the
 * high score list and the file zandrevo.qwe. The usual path is to bring up the title screen, which
 * reads the list, play a game, type a name and press Enter, which saves. A test then compares the
 * panel's texts, the entries in memory and the bytes on disk. A file the game should find has to
 * be written before the title comes up. Ranking and text layout are also checked directly on the
 * highscore functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreTable.h"
#include "tests/support/ProgramHarness.h"
#include "toolkit/EditField.h"
#include "toolkit/Keys.h"
#include "view/PlaceholderLines.h"

namespace {

using testing_support::ProgramHarness;

// Binary mode keeps "\r\n" as it is, so comparisons are byte for byte. A file that cannot be
// opened reads as an empty string.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// A file's 27 lines from a table of nine (cards, errors, text) rows.
std::string fileOf(const std::vector<std::tuple<int, int, std::string>>& rows) {
  // The file holds the numbers of all the rows first, two lines a row, and the texts after them.
  // Nine rows make 18 number lines and 9 text lines; the row (3, 12, "x") puts "3" and "12" in the
  // first part and "x" in the second.
  std::string numbers, texts;
  for (const auto& [cards, errors, text] : rows) {
    numbers += std::to_string(cards) + "\r\n" + std::to_string(errors) + "\r\n";
    texts += text + "\r\n";
  }
  return numbers + texts;
}

class HighScores : public ::testing::Test {
 protected:
  // Held by pointer, so the failed-save test can put a fresh game in place for a case.
  std::unique_ptr<ProgramHarness> h = std::make_unique<ProgramHarness>(11);

  // The order matters: the list is read on the way to the title, so a file written later would not
  // be in it.
  void startWithFile(const std::string& bytes) {
    writeFile(h->dir / "zandrevo.qwe", bytes);
    h->startToTitle();
  }
  // Plays a One Player game with `errors` wrong moves to its end.
  void playOnePlayer(int digit, int errors) { h->playOnePlayerGame(digit, errors); }
  // Enter takes whatever the field holds, so typeName("") confirms text that a test has typed
  // before.
  void typeName(const std::string& name) {
    h->application().typeText(h->main(), name);
    h->application().keyDown(h->main(), tk::keys::Enter);
  }
  std::vector<std::string> list() { return h->ui().HighList->items(); }
};

// Follows one result through both states of the panel: first the name is awaited, with the field
// focused and New, Quit and ButtonHigh disabled; after Enter the field is empty and disabled and
// OK shows instead.
TEST_F(HighScores, WithNoFileTheFirstResultTakesRankOneAndTheFileIsWritten) {
  h->startToTitle();
  playOnePlayer(3, 12);
  EXPECT_EQ(h->ui().SpelPanel->caption(), "You Had 12 Errors");
  EXPECT_TRUE(h->ui().HighPanel->visible());
  EXPECT_FALSE(h->ui().PanelOK->visible()) << "name entry";
  EXPECT_TRUE(h->ui().Hightext->enabled());
  EXPECT_EQ(h->main().focus(), h->ui().Hightext);
  EXPECT_FALSE(h->ui().New->enabled());
  EXPECT_FALSE(h->ui().Quit->enabled());
  EXPECT_FALSE(h->ui().ButtonHigh->enabled());

  typeName("Ann");
  std::vector<std::tuple<int, int, std::string>> rows{{3, 12, "3 cards  12 errors  Ann"}};
  // The default list has 1 card and 99 errors in its rows. The new row pushes the ninth one out,
  // so placeholders 1 to 8 move down to ranks 2 to 9.
  for (int k = 1; k <= 8; ++k) rows.emplace_back(1, 99, view::placeholderLine(k));
  EXPECT_EQ(readFile(h->dir / "zandrevo.qwe"), fileOf(rows));
  // The save goes through this temporary name and must leave nothing under it.
  EXPECT_FALSE(std::filesystem::exists(h->dir / "zandrevo.$$$"));
  EXPECT_EQ(list()[0], "3 cards  12 errors  Ann");

  // The title screen comes up behind the panel, which stays until OK.
  EXPECT_FALSE(h->ui().New->enabled());
  EXPECT_TRUE(h->ui().NewPanel->visible());
  EXPECT_TRUE(h->ui().HighPanel->visible());
  EXPECT_TRUE(h->ui().PanelOK->visible());
  EXPECT_FALSE(h->ui().Hightext->enabled());
  EXPECT_EQ(h->ui().Hightext->text(), "");
  h->clickControl(*h->ui().Imageok);
  EXPECT_FALSE(h->ui().HighPanel->visible());
}

// More cards win whatever the errors; with equal cards, fewer errors win, and a tie does not get
// in. Against 4 cards and 7 errors, 4/6 and 5/500 qualify, while 4/7, 4/8 and 3/0 do not.
TEST_F(HighScores, QualifyingAgainstTheNinthEntry) {
  struct Case {
    highscore::Result r;
    bool qualifies;
  } cases[] = {{{4, 7}, false}, {{4, 6}, true}, {{5, 500}, true}, {{3, 0}, false}, {{4, 8}, false}};
  highscore::HighScoreTable t = highscore::HighScoreTable::defaults();
  // Index 8 is rank nine. The rows above it keep the default 1/99, which 3/0 would beat, so
  // refusing 3/0 shows that the ninth row alone decides.
  t.entries[8] = {4, 7};
  for (const Case& c : cases) EXPECT_EQ(t.qualifies(c.r), c.qualifies) << c.r.cards << "/" << c.r.errors;
}

TEST_F(HighScores, AResultThatDoesNotQualifyOnlyShowsTheList) {
  std::vector<std::tuple<int, int, std::string>> rows;
  // With 7 cards and no errors in all nine rows, a game of 2 cards cannot qualify, so the panel
  // offers OK at once and asks for no name.
  for (int k = 1; k <= 9; ++k) rows.emplace_back(7, 0, "top " + std::to_string(k));
  startWithFile(fileOf(rows));
  EXPECT_EQ(list()[4], "top 5");
  playOnePlayer(2, 0);
  EXPECT_TRUE(h->ui().HighPanel->visible());
  EXPECT_TRUE(h->ui().PanelOK->visible());
  EXPECT_FALSE(h->ui().Hightext->enabled());
  EXPECT_TRUE(h->ui().New->enabled()) << "the game screen stays up";
}

// The expected order is what one pass of neighbour swaps from the bottom up gives. The new 2/4
// replaces "i", climbs over "h", "g" and "f", and stops below its equal "e". Further up, "c" (4/1)
// passes "b" (2/9), but "b" stays above "d" (2/4) because that pair was already behind the pass.
TEST_F(HighScores, EqualResultsRankBelowAndOneFullPassSortsNeighbours) {
  // Ranks 2 and 3 out of order, as a hand-edited file might be; they are read as they are.
  startWithFile(fileOf({{5, 3, "a"},
                        {2, 9, "b"},
                        {4, 1, "c"},
                        {2, 4, "d"},
                        {2, 4, "e"},
                        {2, 6, "f"},
                        {1, 99, "g"},
                        {1, 99, "h"},
                        {1, 99, "i"}}));
  EXPECT_EQ(list()[1], "b");
  playOnePlayer(2, 4);
  typeName("new");
  EXPECT_EQ(list(), (std::vector<std::string>{"a", "c", "b", "d", "e", "2 cards   4 errors  new", "f", "g", "h"}));
  // Index 5 is rank six: the numbers have to move together with the text.
  EXPECT_EQ(h->program->shared().highScores.entries[5], (highscore::Result{2, 4}));
}

TEST_F(HighScores, TextsAlignTheWrongMovesAndKeepTheNameAsTyped) {
  struct Case {
    int errors;
    const char* name;
    const char* text;
  } cases[] = {{9, "Bo", "4 cards   9 errors  Bo"},     {10, "Bo", "4 cards  10 errors  Bo"},
               {99, "Bo", "4 cards  99 errors  Bo"},    {100, "Bo", "4 cards 100 errors  Bo"},
               {1000, "Bo", "4 cards 1000 errors  Bo"}, {3, "", "4 cards   3 errors  "}};
  // The wrong moves are right-aligned to three places, so 9, 10 and 100 end in the same column;
  // 1000 takes a fourth place and shifts the rest. An empty name still leaves the two spaces
  // before it.
  for (const Case& c : cases)
    EXPECT_EQ(highscore::resultText(4, std::to_string(c.errors), c.errors, c.name), c.text) << c.errors;
}

TEST_F(HighScores, MissingTextLinesReadAsEmpty) {
  // All 18 number lines are here but just one of the nine texts. The numbers still count, and the
  // missing texts do not make the file a damaged one.
  std::string bytes = "7\r\n1\r\n";
  for (int i = 0; i < 8; ++i) bytes += "1\r\n99\r\n";
  startWithFile(bytes + "only one\r\n");
  EXPECT_EQ(h->program->shared().highScores.entries[0], (highscore::Result{7, 1}));
  EXPECT_EQ(list(), (std::vector<std::string>{"only one", "", "", "", "", "", "", "", ""}));
}

// A damaged file gives the default list and stays as it is until the next save replaces it.
TEST_F(HighScores, ADamagedFileGivesTheDefaultsAndIsReplacedByTheNextSave) {
  // "seven" is no number, and that rejects the file as a whole: the valid 7 before it is not used
  // either, so rank one reads 1/99.
  const std::string damaged = "7\r\nseven\r\n";
  startWithFile(damaged);
  EXPECT_EQ(h->program->shared().highScores.entries[0], (highscore::Result{1, 99}));
  EXPECT_EQ(list()[0], view::placeholderLine(1));
  playOnePlayer(2, 3);
  EXPECT_EQ(readFile(h->dir / "zandrevo.qwe"), damaged) << "nothing is written before the name";
  typeName("Eve");
  std::vector<std::tuple<int, int, std::string>> rows{{2, 3, "2 cards   3 errors  Eve"}};
  for (int k = 1; k <= 8; ++k) rows.emplace_back(1, 99, view::placeholderLine(k));
  EXPECT_EQ(readFile(h->dir / "zandrevo.qwe"), fileOf(rows));
}

// The save cannot make or fill "zandrevo.$$$": the player is told why, the old file stays, the
// result stays in the list for this run, the panel offers OK again, and the next save works.
TEST_F(HighScores, AFailedSaveKeepsTheOldFileReportsWhyAndTheGameGoesOn) {
  struct Case {
    const char* what;
    void (*breakSave)(const std::filesystem::path& temp);
    const char* message;
  } cases[] = {
      {"cannot create", [](const std::filesystem::path& t) { std::filesystem::create_directory(t); },
       "Cannot create file zandrevo.$$$: Is a directory."},
  };
  std::vector<std::tuple<int, int, std::string>> rows;
  for (int k = 1; k <= 9; ++k) rows.emplace_back(1, 99, "old " + std::to_string(k));
  const std::string old = fileOf(rows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for the case starts with no error messages, so the counts below belong to this
    // case alone.
    h = std::make_unique<ProgramHarness>(11);
    startWithFile(old);
    const std::filesystem::path temp = h->dir / "zandrevo.$$$";
    // A folder under the temporary name stops the save before the old list is touched. It is made
    // after the title is up and before the name is entered.
    c.breakSave(temp);
    playOnePlayer(2, 1);
    typeName("Cy");
    EXPECT_EQ(readFile(h->dir / "zandrevo.qwe"), old);
    ASSERT_EQ(h->errors.messages.size(), 1u);
    EXPECT_EQ(h->errors.messages[0].text, c.message);
    EXPECT_EQ(list()[0], "2 cards   1 errors  Cy") << "the result stays in the list";
    EXPECT_TRUE(h->ui().PanelOK->visible());
    EXPECT_FALSE(h->ui().Hightext->enabled());
    EXPECT_TRUE(h->ui().Quit->enabled());
    EXPECT_TRUE(h->ui().ButtonHigh->enabled());
    EXPECT_TRUE(h->ui().NewPanel->visible());

    // With the folder gone the temporary file can be made again.
    std::filesystem::remove_all(temp);
    h->clickControl(*h->ui().Imageok);
    playOnePlayer(3, 0);
    typeName("Dee");
    const std::string saved = readFile(h->dir / "zandrevo.qwe");
    // Cy's result never reached the disk by its own save, yet it is still in the list in memory,
    // so Dee's save writes both. Dee's 3 cards rank above Cy's 2.
    EXPECT_NE(saved.find("3 cards   0 errors  Dee\r\n2 cards   1 errors  Cy\r\nold 1\r\n"), std::string::npos) << saved;
    EXPECT_EQ(h->errors.messages.size(), 1u);
  }
}

// The name belongs to the result that qualified, even when the player leaves for the title and
// plays another game before typing it.
TEST_F(HighScores, ANamePendingWhileAnotherGameIsPlayedGoesWithTheFirstResult) {
  h->startToTitle();
  playOnePlayer(2, 0);
  h->clickControl(*h->ui().Imagemenu);
  EXPECT_TRUE(h->ui().HighPanel->visible());
  EXPECT_TRUE(h->ui().Hightext->enabled());
  // The open panel covers part of the board: the wrong moves use cards that show.
  h->startGame(1, 4);
  for (int e = 0; e < 2; ++e) {
    std::vector<int> picks;
    // Takes the first four positions that can be clicked past the panel.
    for (int p = 1; p <= 28 && picks.size() < 4; ++p)
      if (h->visiblePoint(*h->ui().cardImage[p])) picks.push_back(p);
    ASSERT_EQ(picks.size(), 4u);
    const auto& value = h->state().CardValue;
    // Four cards of one value would be a right move and add no error, so the caption could not
    // reach 2.
    ASSERT_FALSE(std::all_of(picks.begin(), picks.end(), [&](int p) { return value[p] == value[picks[0]]; }));
    for (int p : picks) h->clickCard(p);
    // Lets the virtual clock run on so that the move is over before the next cards are picked.
    h->advance(2000);
  }
  EXPECT_EQ(h->ui().Errors->caption(), "2");
  EXPECT_TRUE(h->ui().Hightext->enabled()) << "the name is still pending";
  typeName("Di");
  EXPECT_EQ(list()[0], "2 cards   0 errors  Di");
  EXPECT_EQ(list()[1], view::placeholderLine(1)) << "one result entered, not two";
  EXPECT_EQ(h->program->shared().highScores.entries[0], (highscore::Result{2, 0}));
  EXPECT_FALSE(h->ui().Hightext->enabled());
}

// Home, End, the arrows, Backspace and Delete edit the name where the caret is.
TEST_F(HighScores, TheNameFieldEditsAtTheCaret) {
  h->startToTitle();
  playOnePlayer(2, 0);
  auto& app = h->application();
  auto key = [&](int k) { app.keyDown(h->main(), k); };
  app.typeText(h->main(), "Anne");
  key(tk::keys::Backspace);      // Ann|
  key(tk::keys::Home);           // |Ann
  key(tk::keys::Delete);         // |nn
  app.typeText(h->main(), "J");  // J|nn
  key(tk::keys::End);
  key(tk::keys::Left);  // Jn|n
  // The caret stands in "Jn|n", so this gives "Jna|n"; one Right reaches the end, and "!" makes it
  // "Jnan!".
  app.typeText(h->main(), "a");
  key(tk::keys::Right);
  key(tk::keys::Right);  // past the end: stays there
  app.typeText(h->main(), "!");
  key(tk::keys::Home);
  key(tk::keys::Left);  // before the start: stays there
  key(tk::keys::Backspace);
  EXPECT_EQ(h->ui().Hightext->text(), "Jnan!");
  EXPECT_EQ(h->ui().Hightext->caret(), 0u);
  // Enter takes the whole text although the caret is back at 0.
  typeName("");
  EXPECT_EQ(list()[0], "2 cards   0 errors  Jnan!");
}

// Tabs and line breaks, typed or pasted, never reach the name, so it cannot split its line of the file.
TEST_F(HighScores, ControlCharactersNeverReachTheNameOrTheFile) {
  h->startToTitle();
  playOnePlayer(2, 0);
  h->application().typeText(h->main(), "A\tb\r\nc\x01\x7f");
  EXPECT_EQ(h->ui().Hightext->text(), "Abc");
  // The paste is cut at its first line break, while the leading space stays and separates "Abc"
  // from "d e".
  h->application().typeText(h->main(), tk::EditField::pastedLine(" d e\r\nsecond line"));
  EXPECT_EQ(h->ui().Hightext->text(), "Abc d e");
  typeName("");
  const std::string file = readFile(h->dir / "zandrevo.qwe");
  // The line breaks on both sides show that the name fills exactly one line.
  EXPECT_NE(file.find("\r\n2 cards   0 errors  Abc d e\r\n"), std::string::npos);
  auto stored = highscore::loadHighScoreFile(h->dir);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->lines, list());
}

TEST_F(HighScores, TheRankHighlightRunsDownTheRanksAndTheResultBlinksOnlyAfterAGame) {
  h->program->start();
  // Brings the clock to a point from which a step of 200 moves the highlight by one rank.
  h->advance(1000);  // Timer3 runs from the main window's creation
  auto whiteRank = [&] {
    for (int k = 1; k <= 9; ++k)
      if (h->ui().rankLabel[k]->font().color == tk::colors::white) return k;
    return 0;
  };
  for (int n = 1; n <= 20; ++n) {
    h->advance(200);
    // The ranks repeat after nine ticks: tick 9 gives 8 % 9 + 1 = 9, and tick 10 gives 9 % 9 + 1 =
    // 1.
    EXPECT_EQ(whiteRank(), (n - 1) % 9 + 1) << "tick " << n;
  }
  h->advance(1000);
  const tk::Color during = h->ui().SpelPanel->font().color;
  // 1000 holds five steps of 200, an odd number, so a colour that alternated with each step would
  // come out different here.
  h->advance(1000);
  EXPECT_EQ(h->ui().SpelPanel->font().color, during) << "no blinking while the board picture shows";
  // Hiding the board picture is what lets the blinking begin; the three samples must then go one
  // colour, the other, and back.
  h->ui().Bakgrund2->hide();
  std::vector<tk::Color> blink;
  for (int i = 0; i < 3; ++i) {
    h->advance(200);
    blink.push_back(h->ui().SpelPanel->font().color);
  }
  EXPECT_NE(blink[0], blink[1]);
  EXPECT_EQ(blink[0], blink[2]);
}

TEST_F(HighScores, TheHighScorePictureOpensTheListAndOkClosesIt) {
  h->startToTitle();
  // Empties the record of sounds, so the last check sees just the two clicks.
  h->sound.take();
  h->clickControl(*h->ui().Imagehigh);
  EXPECT_TRUE(h->ui().HighPanel->visible());
  EXPECT_TRUE(h->ui().PanelOK->visible());
  EXPECT_FALSE(h->visiblePoint(*h->ui().Hightext)) << "the name field is covered";
  h->clickControl(*h->ui().Imageok);
  EXPECT_FALSE(h->ui().HighPanel->visible());
  EXPECT_EQ(h->sound.take(), (std::vector<testing_support::SoundRequest>{{"Play", 9}, {"Play", 9}}));
}

}  // namespace

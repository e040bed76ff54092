/*
 * Checks the reading of the program's arguments and its help and version texts. Two tables drive
 * the reading tests: rows that must be accepted give the expected action, window flag and size,
 * and rows that must be refused end with the argument the refusal has to name. Both pass through
 * read(), so they exercise the same entry point the expectations describe.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

using Action = app::CommandLine::Action;

app::CommandLine read(std::vector<std::string_view> args) { return app::readCommandLine(args); }

struct Accepted {
  std::vector<std::string_view> args;
  Action action;
  bool window;
  std::optional<tk::Point> size;
};

class CommandLineAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAccepts, WhatItSays) {
  const Accepted& c = GetParam();
  const app::CommandLine line = read(c.args);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.window, c.window);
  EXPECT_EQ(line.windowSize, c.size);
}

// Help wins over version in either order, and a mode beside a question is still read, so the last
// row expects Help with the window flag set. Leading zeros do not change a size: 0800x0600 is
// 800x600.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineAccepts,
    ::testing::Values(Accepted{{}, Action::Play, false, std::nullopt},
                      Accepted{{"--fullscreen"}, Action::Play, false, std::nullopt},
                      Accepted{{"--window"}, Action::Play, true, std::nullopt},
                      Accepted{{"--window=1280x720"}, Action::Play, true, tk::Point{1280, 720}},
                      Accepted{{"--window=320x240"}, Action::Play, true, tk::Point{320, 240}},
                      Accepted{{"--window=16384x16384"}, Action::Play, true, tk::Point{16384, 16384}},
                      Accepted{{"--window=0800x0600"}, Action::Play, true, tk::Point{800, 600}},
                      // The last of the two modes counts, and a bare --window forgets an earlier size.
                      Accepted{{"--window=800x600", "--fullscreen"}, Action::Play, false, std::nullopt},
                      Accepted{{"--fullscreen", "--window=800x600"}, Action::Play, true, tk::Point{800, 600}},
                      Accepted{{"--window=800x600", "--window"}, Action::Play, true, std::nullopt},
                      Accepted{{"--help"}, Action::Help, false, std::nullopt},
                      Accepted{{"--version"}, Action::Version, false, std::nullopt},
                      Accepted{{"--version", "--help"}, Action::Help, false, std::nullopt},
                      Accepted{{"--help", "--version", "--window"}, Action::Help, true, std::nullopt}));

class CommandLineRefuses : public ::testing::TestWithParam<std::vector<std::string_view>> {};

// The expected name is taken from the end of the row, so in a longer row the bad argument must
// come last: {"--help", "--bogus"} expects "--bogus".
TEST_P(CommandLineRefuses, NamingTheArgument) {
  const app::CommandLine line = read(GetParam());
  EXPECT_EQ(line.action, Action::Refuse);
  EXPECT_EQ(line.refused, GetParam().back());
}

// The size rows step just past the limits the accepted rows touch: 319 and 239 are one below
// 320x240, and 16385 is one above 16384. 99999999999 does not fit in 32 bits and must be refused,
// not wrapped into range.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineRefuses,
    ::testing::Values(
        std::vector<std::string_view>{"-h"}, std::vector<std::string_view>{"--full"},
        std::vector<std::string_view>{"--windows"}, std::vector<std::string_view>{"play"},
        std::vector<std::string_view>{""}, std::vector<std::string_view>{"--window="},
        std::vector<std::string_view>{"--window=1280"}, std::vector<std::string_view>{"--window=1280x"},
        std::vector<std::string_view>{"--window=x720"}, std::vector<std::string_view>{"--window=1280x720x"},
        std::vector<std::string_view>{"--window=1280X720"}, std::vector<std::string_view>{"--window=-1280x720"},
        std::vector<std::string_view>{"--window=+1280x720"}, std::vector<std::string_view>{"--window=1280 x720"},
        std::vector<std::string_view>{"--window=319x240"}, std::vector<std::string_view>{"--window=320x239"},
        std::vector<std::string_view>{"--window=16385x768"}, std::vector<std::string_view>{"--window=99999999999x768"},
        // A refusal wins over a question asked before it.
        std::vector<std::string_view>{"--help", "--bogus"}));

TEST(CommandLine, HelpNamesEveryOptionAndTheKeys) {
  const std::string help = app::helpText();
  // rfind with position 0 can match only at the very start, so this is a starts-with test: the
  // usage line and its line break must open the help.
  EXPECT_EQ(help.rfind(app::usageLine() + "\n", 0), 0u);
  for (const char* word : {"--fullscreen", "--window[=WIDTHxHEIGHT]", "--help", "--version", "F11", "Alt+Enter"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  EXPECT_EQ(app::versionText().rfind("zandrevo ", 0), 0u);
}

}  // namespace

/*
 * Turns the arguments into one CommandLine value and builds the texts for --help, --version and
 * the usage line. readCommandLine goes through the arguments once from left to right and hands the
 * value of --window= to windowSize, which checks each half with side. A nullopt from either helper
 * travels back up and becomes a Refuse result that holds the whole argument.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

constexpr std::string_view windowOption = "--window";

// A side of a window size: decimal digits only, within the bounds the command line takes.
std::optional<int> side(std::string_view digits, int smallest) {
  // Five digits are enough for largestWindowSide, 16384, and keep the value far inside int.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character that is no digit, so the end check refuses 480x2, the
  // second half of 640x480x2. A minus sign does parse, but the range check below refuses the
  // negative value.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (value < smallest || value > largestWindowSide) return std::nullopt;
  return value;
}

// "WIDTHxHEIGHT".
std::optional<tk::Point> windowSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = side(text.substr(0, x), smallestWindow.x);
  const auto height = side(text.substr(x + 1), smallestWindow.y);
  if (!width || !height) return std::nullopt;
  return tk::Point{*width, *height};
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::string_view a : arguments) {
    if (a == "--help") {
      line.action = CommandLine::Action::Help;
    } else if (a == "--version") {
      // Help wins over version in either order.
      if (line.action != CommandLine::Action::Help) line.action = CommandLine::Action::Version;
    } else if (a == "--fullscreen") {
      line.window = false;
      line.windowSize.reset();
    } else if (a == windowOption) {
      line.window = true;
      line.windowSize.reset();
    } else if (a.starts_with(windowOption) && a[windowOption.size()] == '=') {
      // The bare --window was matched above, so an argument that gets here is longer and the index
      // in the condition stays in range. An empty size, as in --window=, has no x and is refused.
      const auto size = windowSize(a.substr(windowOption.size() + 1));
      if (!size) return {CommandLine::Action::Refuse, false, std::nullopt, std::string(a)};
      line.window = true;
      line.windowSize = size;
    } else {
      return {CommandLine::Action::Refuse, false, std::nullopt, std::string(a)};
    }
  }
  return line;
}

std::string usageLine() { return "usage: zandrevo [--fullscreen | --window[=WIDTHxHEIGHT]] [--help] [--version]"; }

std::string helpText() {
  return usageLine() +
         "\n"
         "A memory card game: find the sets of equal cards.\n"
         "\n"
         "  --fullscreen            play on the whole screen (the default)\n"
         "  --window[=WIDTHxHEIGHT] play in a window, of the size given in screen pixels\n"
         "                          (" +
         std::to_string(smallestWindow.x) + "x" + std::to_string(smallestWindow.y) + " to " +
         std::to_string(largestWindowSide) + "x" + std::to_string(largestWindowSide) +
         ")\n"
         "  --help                  show this text and end\n"
         "  --version               show the game's version and end\n"
         "\n"
         "While playing, F11 or Alt+Enter switches between the whole screen and a window.\n";
}

std::string versionText() { return std::string("zandrevo ") + ZANDREVO_VERSION + "\n"; }

}  // namespace app

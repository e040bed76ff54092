#pragma once
// The game's command line: full screen (the default) or a window, and the two questions every
// command answers. Anything else is refused with the usage line.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/Geometry.h"

namespace app {

struct CommandLine {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  bool window = false;                  // start in a window rather than full screen
  std::optional<tk::Point> windowSize;  // the window's size in screen pixels, when given
  std::string refused;                  // the argument that was refused
};

// The smallest and largest window the command line takes, in screen pixels.
inline constexpr tk::Point smallestWindow{320, 240};
inline constexpr int largestWindowSide = 16384;

// Reads the arguments after the program's name. The last of --window and --fullscreen counts.
CommandLine readCommandLine(std::span<const std::string_view> arguments);

std::string usageLine();
std::string helpText();
std::string versionText();

}  // namespace app

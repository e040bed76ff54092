#pragma once
// The options of the menu bar by what they mean: each option's blank click target and the mark
// that shows over its label while it is the choice.
#include <array>
#include <string>

namespace view {

struct MenuOption {
  const char* target;
  const char* mark;
};

// In the menu's order, which is that of MenuGameChoice and of RaGrGame's items.
inline constexpr std::array<MenuOption, 3> gameTypeOptions{{{"ImageOnePlayerTom", "ImageOnePlayer"},
                                                            {"Imageplayercomputertom", "Imageplayercomputer"},
                                                            {"Imageplayerplayertom", "Imageplayerplayer"}}};
// Music on, then off.
inline constexpr std::array<MenuOption, 2> musicOptions{
    {{"ImageOnMusictom", "ImageOnMusic"}, {"ImageOffMusicTom", "ImageOffMusic"}}};

// The digits 1 to 7 of the digit row.
inline std::string digitTarget(int d) { return (d == 2 ? "imagec" : "Imagec") + std::to_string(d) + "tom"; }
inline std::string digitMark(int d) { return "Imagec" + std::to_string(d); }

}  // namespace view

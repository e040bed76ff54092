#pragma once
// Where every label of the menu bar lies, in the coordinates of the menu-bar panel: the click
// target the label must sit under and the mark (the highlighted copy) laid over it.
// The bar picture itself lies one pixel down in the panel, the level overlay at kLevelOverlay.
#include <array>

#include "assets/art/Geometry.h"

namespace art {

enum class LabelKind { GameType, Digit, Music, Command };
// Which digit row shows the label: the set-size row (2..7), the level row (1..5) or both.
enum class DigitRows { Both, SetSizeOnly, LevelOnly };

struct MenuLabel {
  const char* mark;  // slot of the highlighted picture
  const char* text;
  LabelKind kind;
  Rect target;  // the click target over the label (for commands, the command picture itself)
  Rect place;   // the mark's place
  DigitRows rows = DigitRows::Both;
};

constexpr int kMenuBarWidth = 1000;
constexpr int kMenuBarHeight = 50;
constexpr int kMenuBarTop = 1;                  // the bar picture's top in the panel
constexpr Rect kLevelOverlay{355, 4, 280, 43};  // the level overlay's place in the panel

inline constexpr std::array<MenuLabel, 15> kMenuLabels{{
    {"ImageOnePlayer", "One Player", LabelKind::GameType, {32, 30, 69, 17}, {24, 30, 90, 21}},
    {"Imageplayercomputer", "Player/Computer", LabelKind::GameType, {115, 27, 108, 21}, {98, 29, 143, 21}},
    {"Imageplayerplayer", "Player/Player", LabelKind::GameType, {239, 27, 90, 21}, {223, 29, 120, 21}},
    {"Imagec1", "1", LabelKind::Digit, {381, 29, 15, 20}, {381, 30, 15, 20}, DigitRows::LevelOnly},
    {"Imagec2", "2", LabelKind::Digit, {394, 29, 13, 18}, {394, 30, 15, 20}},
    {"Imagec3", "3", LabelKind::Digit, {407, 29, 13, 18}, {407, 30, 14, 20}},
    {"Imagec4", "4", LabelKind::Digit, {420, 29, 13, 18}, {420, 29, 15, 21}},
    {"Imagec5", "5", LabelKind::Digit, {434, 29, 13, 18}, {433, 30, 14, 20}},
    {"Imagec6", "6", LabelKind::Digit, {447, 29, 13, 18}, {447, 29, 14, 21}, DigitRows::SetSizeOnly},
    {"Imagec7", "7", LabelKind::Digit, {459, 28, 13, 18}, {460, 29, 13, 21}, DigitRows::SetSizeOnly},
    {"ImageOnMusic", "On", LabelKind::Music, {679, 29, 26, 21}, {679, 29, 26, 21}},
    {"ImageOffMusic", "Off", LabelKind::Music, {707, 30, 28, 20}, {707, 30, 28, 20}},
    {"Imagestart", "Start", LabelKind::Command, {786, 16, 49, 34}, {786, 16, 49, 34}},
    {"Imagehigh", "High Score", LabelKind::Command, {836, 19, 91, 31}, {836, 19, 91, 31}},
    {"Imagequit", "Quit", LabelKind::Command, {929, 18, 39, 32}, {929, 18, 39, 32}},
}};

}  // namespace art

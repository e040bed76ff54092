/*
 * Lays out the menu bar as constant data, one row for each picture. buildMenuBar walks the rows in
 * order, makes a picture from each and then finds a few of them again by name. MenuOptions.h
 * refers to rows by the same spelling, including the irregular capitals, so a name changed here
 * must change there as well.
 */
#pragma once
// The pictures of the menu bar, in the order they are made (later ones lie above earlier ones).
// Marks show the current choices; blank click targets lie over the labels that can be chosen.
#include <array>
#include <string_view>

namespace view {

// Each value is a separate bit, so flags combine with |: AutoSize | Hand is 5.
enum PictureFlags : unsigned { AutoSize = 1, Stretch = 2, Hand = 4, Blank = 8 };

struct MenuPicture {
  std::string_view name;
  int left, top, width, height;
  unsigned flags;
  bool visible;
  std::string_view clickHandler;  // empty: none
};

// The visible column must agree with the starting choices: the marks shown are one player, set
// size 2 and music on. For music, the chosen option's click target is hidden and the other's is
// shown. Keep the count equal to the rows: too many rows do not compile, while too few leave
// nameless entries from which buildMenuBar would still make pictures.
inline constexpr std::array<MenuPicture, 29> menuBarPictures{{
    {"Imagemeny", 0, 1, 1000, 50, AutoSize, true, ""},
    {"ImageLevelmeny", 355, 4, 280, 43, AutoSize, false, ""},
    {"Imagehigh", 836, 19, 91, 31, AutoSize | Hand, false, "ButtonHighClick"},
    {"Imagestart", 786, 16, 49, 34, AutoSize | Hand, false, "OKClick"},
    {"Imagequit", 929, 18, 39, 32, AutoSize | Hand, false, "QuitClick"},
    {"ImageOnMusic", 679, 29, 26, 21, Stretch, true, "RaGrMusicClick"},
    {"ImageOffMusic", 707, 30, 28, 20, Stretch, false, "RaGrMusicClick"},
    {"ImageOnMusictom", 679, 29, 26, 21, AutoSize | Hand | Blank, false, "RaGrMusicClick"},
    {"ImageOffMusicTom", 707, 30, 28, 20, AutoSize | Hand | Blank, true, "RaGrMusicClick"},
    {"ImageOnePlayerTom", 32, 30, 69, 17, AutoSize | Hand | Blank, true, "ImageOnePlayerTomClick"},
    {"ImageOnePlayer", 24, 30, 90, 21, Stretch, true, ""},
    {"Imageplayercomputertom", 115, 27, 108, 21, AutoSize | Hand | Blank, true, "ImageplayercomputertomClick"},
    {"Imageplayerplayertom", 239, 27, 90, 21, AutoSize | Hand | Blank, true, "ImageplayerplayertomClick"},
    {"Imageplayercomputer", 98, 29, 143, 21, Stretch, false, ""},
    {"Imageplayerplayer", 223, 29, 120, 21, AutoSize, false, ""},
    {"Imagec1", 381, 30, 15, 20, AutoSize, false, ""},
    {"Imagec1tom", 381, 29, 15, 20, AutoSize | Hand | Blank, false, "Imagec1tomClick"},
    {"imagec2tom", 394, 29, 13, 18, AutoSize | Hand | Blank, true, "imagec2tomClick"},
    {"Imagec3tom", 407, 29, 13, 18, AutoSize | Hand | Blank, true, "Imagec3tomClick"},
    {"Imagec4tom", 420, 29, 13, 18, AutoSize | Hand | Blank, true, "Imagec4tomClick"},
    {"Imagec5tom", 434, 29, 13, 18, AutoSize | Hand | Blank, true, "Imagec5tomClick"},
    {"Imagec6tom", 447, 29, 13, 18, AutoSize | Hand | Blank, true, "Imagec6tomClick"},
    {"Imagec7tom", 459, 28, 13, 18, AutoSize | Hand | Blank, true, "Imagec7tomClick"},
    {"Imagec2", 394, 30, 15, 20, AutoSize, true, ""},
    {"Imagec3", 407, 30, 14, 20, AutoSize, false, ""},
    {"Imagec4", 420, 29, 15, 21, AutoSize, false, ""},
    {"Imagec7", 460, 29, 13, 21, AutoSize, false, ""},
    {"Imagec5", 433, 30, 14, 20, AutoSize, false, ""},
    {"Imagec6", 447, 29, 14, 21, AutoSize, false, ""},
}};

}  // namespace view

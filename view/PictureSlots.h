#pragma once
// The stored pictures of the windows: which slot each picture control holds, with its size.
#include <array>
#include <string_view>

namespace view {

struct PictureSlot {
  std::string_view name;  // the control's name, and the stored picture's
  int width, height;
};

inline constexpr std::array<PictureSlot, 26> mainWindowPictureSlots{{
    {"Bakgrund2", 1000, 533},
    {"StorBild1", 1000, 533},
    {"Back", 200, 120},
    {"Imagenoise", 135, 120},
    {"imageanim", 200, 200},
    {"Imagepil", 50, 200},
    {"Imagemenu", 81, 33},
    {"Imagemeny", 1000, 50},
    {"ImageLevelmeny", 280, 43},
    {"Imagestart", 49, 34},
    {"Imagehigh", 91, 31},
    {"Imagequit", 39, 32},
    {"ImageOnMusic", 26, 21},
    {"ImageOffMusic", 28, 20},
    {"ImageOnePlayer", 90, 21},
    {"Imageplayercomputer", 143, 21},
    {"Imageplayerplayer", 120, 21},
    {"Imagec1", 15, 20},
    {"Imagec2", 15, 20},
    {"Imagec3", 14, 20},
    {"Imagec4", 15, 21},
    {"Imagec5", 14, 20},
    {"Imagec6", 14, 21},
    {"Imagec7", 13, 21},
    {"Imagehighscoreback", 530, 283},
    {"Imageok", 67, 28},
}};
// The 50 faces are stored as Rb1..Rb50, 200 x 120 each.
inline constexpr int faceWidth = 200;
inline constexpr int faceHeight = 120;
// The splash window's picture.
inline constexpr PictureSlot splashPictureSlot{"Splash", 300, 180};

}  // namespace view

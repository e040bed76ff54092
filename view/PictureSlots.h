#pragma once
// Which stored picture each picture control of the main window holds, by the control's name.
#include <array>
#include <string_view>

namespace view {

inline constexpr std::array<std::string_view, 26> mainWindowPictureSlots{
    "Bakgrund2",      "StorBild1",           "Back",              "Imagenoise",   "imageanim",
    "Imagepil",       "Imagemenu",           "Imagemeny",         "ImageLevelmeny", "Imagestart",
    "Imagehigh",      "Imagequit",           "ImageOnMusic",      "ImageOffMusic", "ImageOnePlayer",
    "Imageplayercomputer", "Imageplayerplayer", "Imagec1",        "Imagec2",      "Imagec3",
    "Imagec4",        "Imagec5",             "Imagec6",           "Imagec7",      "Imagehighscoreback",
    "Imageok"};
// The 50 faces are stored as Rb1..Rb50; the splash window's picture as "Splash".
inline constexpr std::string_view splashPictureSlot = "Splash";

}  // namespace view

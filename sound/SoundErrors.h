#pragma once
// The texts of the errors the sound system raises; the game shows them as they are.
#include <string_view>

namespace snd::errors {

inline constexpr std::string_view kCannotOpenFile = "Cannot open file ";  // followed by the file name
inline constexpr std::string_view kNotALibrary = "Not a valid Sound Library File";
inline constexpr std::string_view kNoSounds = "TDGCSounds: GemMem Failed for FSounds";
inline constexpr std::string_view kNoSampleData = "TDGCSounds: GemMem Failed for Sound.Data";
inline constexpr std::string_view kStreamRead = "Stream read error";
inline constexpr std::string_view kCreateBuffer = "CreateSoundBuffer Failed";
inline constexpr std::string_view kSetPan = "SetPan Failed";
inline constexpr std::string_view kSetVolume = "SetVolume Failed";

}  // namespace snd::errors

#pragma once
// Sizes and fixed texts of the "snd.sdl" sound-library layout, shared by its reader and writer.
#include <cstddef>
#include <string_view>

namespace snd::layout {

inline constexpr std::string_view kSignature = "SL10";
inline constexpr std::size_t kFileHeaderSize = 8;    // signature, number of sounds
inline constexpr std::size_t kEntryHeaderSize = 44;  // wave format, name, pan, volume, sample length
inline constexpr std::size_t kNameFieldSize = 12;    // length byte and up to 11 characters
inline constexpr std::size_t kMaxNameLength = kNameFieldSize - 1;

}  // namespace snd::layout

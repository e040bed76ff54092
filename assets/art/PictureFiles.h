#pragma once
// Every picture of the game, built into the program: the file bytes of each picture slot
// (a 24-bit BMP or an animated GIF), looked up by the slot's name ("Rb7", "Imagemeny", ...).
// Each slot's picture also exists drawn at twice its size, under the slot's name followed by
// kDoubleSize ("Rb7@2x"): the same art with more detail, for large screens; an animation keeps
// its frames and delays.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace assets {

inline constexpr std::string_view kDoubleSize = "@2x";

// The file of the slot (or of its double-size picture), or an empty span for a name that has no
// picture.
std::span<const std::uint8_t> pictureFile(std::string_view slotName);

// The names of all picture slots, sorted; without the double-size names.
std::vector<std::string_view> pictureNames();

// The names of all double-size pictures ("Rb7@2x", ...), sorted.
std::vector<std::string_view> doubleSizePictureNames();

}  // namespace assets

#pragma once
// Every picture of the game, built into the program: the file bytes of each picture slot
// (a 24-bit BMP or an animated GIF), looked up by the slot's name ("Rb7", "Imagemeny", ...).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace assets {

// The file of the slot, or an empty span for a name that has no picture.
std::span<const std::uint8_t> pictureFile(std::string_view slotName);

// The names of all picture slots, sorted.
std::vector<std::string_view> pictureNames();

}  // namespace assets

#pragma once
// The desktop's icon of the game at any pixel size: two playing cards, a back and a heart face,
// on a transparent field. Each size is drawn at that size, so small icons stay crisp.
#include <cstdint>
#include <vector>

namespace art {

struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel, straight alpha
};

RgbaPicture paintDesktopIcon(int size);

// The sizes the desktop's icon theme gets.
inline constexpr int kDesktopIconSizes[] = {16, 32, 48, 64, 128, 256};
// The Windows icon holds those and the sizes Windows shows at 125 % and 150 % scale.
inline constexpr int kWindowsIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

}  // namespace art

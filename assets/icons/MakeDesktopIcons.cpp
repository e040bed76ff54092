// Draws the desktop's icon of the game at every size of the icon theme, as PNG files named
// zandrevo-SIZE.png in the folder named on the command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "assets/icons/DesktopIcon.h"
#include "media/PngEncoder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zandrevo_make_desktop_icons OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  for (int size : art::kDesktopIconSizes) {
    const art::RgbaPicture icon = art::paintDesktopIcon(size);
    const auto file = media::encodePng(icon.width, icon.height, media::PngChannels::rgba, icon.rgba,
                                       static_cast<std::size_t>(icon.width) * 4);
    const std::filesystem::path path = folder / ("zandrevo-" + std::to_string(size) + ".png");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (file.empty() || !out) {
      std::cerr << "zandrevo_make_desktop_icons: cannot write " << path << '\n';
      return 1;
    }
  }
  return 0;
}

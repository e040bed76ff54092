// Draws the desktop's icon of the game at every size of the icon theme, as PNG files named
// zandrevo-SIZE.png in the folder named on the command line, and the Windows icon file
// zandrevo.ico with every size Windows shows.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/icons/DesktopIcon.h"
#include "assets/icons/WindowsIconFile.h"
#include "media/PngEncoder.h"

namespace {

std::vector<std::uint8_t> iconPng(int size) {
  const art::RgbaPicture icon = art::paintDesktopIcon(size);
  auto png = media::encodePng(icon.width, icon.height, media::PngChannels::rgba, icon.rgba,
                              static_cast<std::size_t>(icon.width) * 4);
  if (png.empty()) throw std::runtime_error("cannot compress the icon at " + std::to_string(size) + " pixels");
  return png;
}

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zandrevo_make_desktop_icons OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  try {
    for (int size : art::kDesktopIconSizes)
      writeFile(folder / ("zandrevo-" + std::to_string(size) + ".png"), iconPng(size));
    std::vector<art::IconImage> images;
    for (int size : art::kWindowsIconSizes) images.push_back({size, iconPng(size)});
    writeFile(folder / "zandrevo.ico", art::windowsIconFile(images));
  } catch (const std::exception& e) {
    std::cerr << "zandrevo_make_desktop_icons: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

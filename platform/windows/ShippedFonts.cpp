// Windows has none of the free faces the game draws with, nor fontconfig: they ship in the
// folder "fonts" beside the program (packaging/windows), each family in the styles it has;
// FreeType emboldens or slants a style a family lacks.
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/ProgramFolder.h"
#include "platform/SystemFonts.h"

namespace plat {
namespace {

struct ShippedFamily {
  std::string_view face;                  // as the windows name it
  std::array<std::string_view, 4> files;  // regular, bold, italic, bold italic
};

constexpr ShippedFamily kFamilies[] = {
    {"MS Sans Serif",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"Comic Sans MS",
     {"ComicNeue-Regular.otf", "ComicNeue-Bold.otf", "ComicNeue-Italic.otf", "ComicNeue-BoldItalic.otf"}},
    {"Brush Script",
     {"DancingScript-Regular.otf", "DancingScript-Bold.otf", "DancingScript-Regular.otf", "DancingScript-Bold.otf"}},
    {"Courier",
     {"LiberationMono-Regular.ttf", "LiberationMono-Regular.ttf", "LiberationMono-Regular.ttf",
      "LiberationMono-Regular.ttf"}},
};
// The last resort, as elsewhere: DejaVu Sans.
constexpr ShippedFamily kFallback{"",
                                  {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};

std::string_view fileOf(const ShippedFamily& family, const tk::Font& font) {
  return family.files[(font.bold ? 1 : 0) + (font.italic ? 2 : 0)];
}

}  // namespace

std::vector<std::string> systemFontFiles(const tk::Font& font) {
  const std::filesystem::path folder = programFolder() / "fonts";
  std::vector<std::string> files;
  // FreeType opens files by narrow names, in the system's code page.
  const auto add = [&](std::string_view file) {
    try {
      files.push_back((folder / std::string(file)).string());
    } catch (const std::exception&) {  // a folder name the code page cannot hold: none opens
    }
  };
  for (const ShippedFamily& family : kFamilies)
    if (family.face == font.face) add(fileOf(family, font));
  add(fileOf(kFallback, font));
  return files;
}

}  // namespace plat

#include "platform/web/WebFontFiles.h"

#include <filesystem>
#include <system_error>

#include "media/FreeFaces.h"

namespace plat {
namespace {

std::vector<const char*> stylesFor(bool bold, bool italic) {
  if (bold && italic) return {"BoldItalic", "Bold", "Italic", "Regular"};
  if (bold) return {"Bold", "Regular"};
  if (italic) return {"Italic", "Regular"};
  return {"Regular"};
}

}  // namespace

// The files are named after the family without its spaces and the style
// ("LiberationSans-BoldItalic.ttf"); a style the page did not bring falls back to the nearest one
// it did, which the font engine then emboldens or slants.
std::vector<std::string> webFontFilesFor(const tk::Font& font) {
  std::vector<std::string> files;
  for (const std::string& family : {media::freeFamilyFor(font.face), std::string("Liberation Sans")}) {
    std::string base;
    for (char c : family)
      if (c != ' ') base += c;
    for (const char* style : stylesFor(font.bold, font.italic))
      for (const char* extension : {".ttf", ".otf"}) {
        std::string file = "/fonts/" + base + "-" + style + extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) files.push_back(std::move(file));
      }
  }
  return files;
}

}  // namespace plat

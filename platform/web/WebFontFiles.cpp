#include <filesystem>
#include <vector>

#include "platform/FontFileMatch.h"

namespace plat {
namespace {

std::vector<const char*> stylesFor(bool bold, bool italic) {
  if (bold && italic) return {"BoldItalic", "Bold", "Italic", "Regular"};
  if (bold) return {"Bold", "Regular"};
  if (italic) return {"Italic", "Regular"};
  return {"Regular"};
}

}  // namespace

// The browser's fonts are the files the page put in /fonts, named after the family without its
// spaces and the style ("LiberationSans-BoldItalic.ttf"); a style the page did not bring falls
// back to the nearest one it did, which the font engine then emboldens or slants.
std::string matchFontFile(const std::string& family, bool bold, bool italic) {
  std::string base;
  for (char c : family == "sans" ? std::string("Liberation Sans") : family)
    if (c != ' ') base += c;
  for (const char* style : stylesFor(bold, italic))
    for (const char* extension : {".ttf", ".otf"}) {
      const std::string file = "/fonts/" + base + "-" + style + extension;
      std::error_code error;
      if (std::filesystem::is_regular_file(file, error)) return file;
    }
  return "";
}

}  // namespace plat

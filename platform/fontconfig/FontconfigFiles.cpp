/*
 * Queries fontconfig once for each candidate family, in order of preference, and gathers the paths
 * found. An empty path marks a failed query and is skipped.
 */
#include "platform/fontconfig/FontconfigFiles.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "media/FreeFaces.h"

namespace plat {
namespace {

struct PatternDestroyer {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroyer>;

std::string matchFile(const std::string& family, bool bold, bool italic) {
  const Pattern pattern(FcPatternCreate());
  if (!pattern) return {};
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have run: the configuration's rules first, then
  // defaults for whatever is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
  // The path belongs to `match`, so it is copied into the returned string before the pattern is
  // destroyed.
  return reinterpret_cast<char*>(path);
}

}  // namespace

std::vector<std::string> fontFilesFor(const tk::Font& font) {
  std::vector<std::string> files;
  // Fontconfig answers with the nearest face even when a family is not installed, so the same file
  // can appear more than once.
  for (const std::string& family : {media::freeFamilyFor(font.face), std::string("DejaVu Sans"), std::string("sans")})
    if (std::string file = matchFile(family, font.bold, font.italic); !file.empty()) files.push_back(std::move(file));
  return files;
}

}  // namespace plat

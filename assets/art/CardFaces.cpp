#include "assets/art/CardFaces.h"

#include <stdexcept>

#include "assets/art/FaceCatalogue.h"

namespace art {
namespace {

constexpr std::size_t kFaceCount = 50;

// The kinds dealt in turn, so that neighbouring picture numbers differ in kind and colour.
std::vector<FaceArt> allFaces() {
  std::vector<std::vector<FaceArt>> kinds{foodFaces(), animalFaces(), thingFaces(), natureFaces()};
  std::vector<FaceArt> all;
  for (std::size_t round = 0; all.size() < kFaceCount; ++round) {
    bool any = false;
    for (auto& kind : kinds)
      if (round < kind.size()) {
        all.push_back(std::move(kind[round]));
        any = true;
      }
    if (!any) throw std::logic_error("the face catalogue needs exactly 50 drawings");
  }
  std::size_t total = 0;
  for (const auto& kind : kinds) total += kind.size();
  if (total != kFaceCount) throw std::logic_error("the face catalogue needs exactly 50 drawings");
  return all;
}

}  // namespace

std::vector<Canvas> paintCardFaces(FontBook& /*fonts: the faces are drawn, not lettered*/, int scale) {
  if (scale < 1) throw std::invalid_argument("card faces need a scale of 1 or more");
  std::vector<Canvas> pictures;
  for (const FaceArt& art : allFaces()) pictures.push_back(paintFaceArt(art, scale));
  return pictures;
}

}  // namespace art

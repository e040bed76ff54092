#include "assets/art/CardFaces.h"

#include <stdexcept>

#include "assets/art/FaceCatalogue.h"

namespace art {
namespace {

constexpr std::size_t kFaceCount = 50;

std::vector<FaceArt> allFaces() {
  std::vector<FaceArt> all;
  for (auto kind : {foodFaces, animalFaces, thingFaces, natureFaces}) {
    auto faces = kind();
    all.insert(all.end(), std::make_move_iterator(faces.begin()), std::make_move_iterator(faces.end()));
  }
  if (all.size() != kFaceCount) throw std::logic_error("the face catalogue needs exactly 50 drawings");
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

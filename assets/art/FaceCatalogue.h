#pragma once
// The drawings of the 50 faces, by kind of thing.
#include <vector>

#include "assets/art/FaceArt.h"

namespace art {

std::vector<FaceArt> foodFaces();
std::vector<FaceArt> animalFaces();
std::vector<FaceArt> thingFaces();
std::vector<FaceArt> natureFaces();

}  // namespace art

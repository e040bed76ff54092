#pragma once
// One card face as a drawing: the parts of a thing, painted in order in the faces' common style
// (each inked part with a dark outline and a soft top light, the whole thing casting a shadow on
// the card), at any scale.
#include <string>
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/ShapeKit.h"

namespace art {

enum class Finish {
  Inked,  // outlined in ink and lit from above: the bodies of things
  Flat,   // plain colour, no outline: spots, shines, lines drawn on a body
};

struct FacePart {
  shape::Shape shape;
  Rgb colour;
  Finish finish = Finish::Inked;
};

struct FaceArt {
  std::string name;
  std::vector<FacePart> parts;
};

// The ink of every outline and drawn line.
inline constexpr Rgb kInk{46, 36, 54};
// How far an outline reaches beyond its part, in card units.
inline constexpr float kOutline = 2.4f;

// The face on its card, `scale` times 200 x 120.
Canvas paintFaceArt(const FaceArt& art, int scale);

}  // namespace art

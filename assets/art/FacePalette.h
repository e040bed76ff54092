#pragma once
// The colours the faces are painted in, and small drawing helpers every face uses.
#include "assets/art/FaceArt.h"

namespace art::face {

using namespace shape;

inline constexpr Rgb kRed{224, 44, 50};
inline constexpr Rgb kOrange{248, 134, 26};
inline constexpr Rgb kWood{122, 78, 42};
inline constexpr Rgb kTan{232, 178, 104};
inline constexpr Rgb kYellow{252, 208, 42};
inline constexpr Rgb kLeaf{86, 172, 58};
inline constexpr Rgb kGreen{52, 150, 72};
inline constexpr Rgb kTeal{26, 162, 160};
inline constexpr Rgb kSky{120, 190, 240};
inline constexpr Rgb kBlue{48, 112, 212};
inline constexpr Rgb kPurple{136, 76, 190};
inline constexpr Rgb kPink{250, 158, 194};
inline constexpr Rgb kWhite{252, 252, 250};
inline constexpr Rgb kBlack{54, 52, 64};
inline constexpr Rgb kGrey{150, 154, 166};

inline FacePart inked(Shape s, Rgb colour) { return {std::move(s), colour, Finish::Inked}; }
inline FacePart flat(Shape s, Rgb colour) { return {std::move(s), colour, Finish::Flat}; }

// A round eye looking at the viewer: the white, then the pupil a little off centre.
inline void addEye(std::vector<FacePart>& parts, Vec c, float r) {
  parts.push_back(inked(circle(c, r), kWhite));
  parts.push_back(flat(circle(c + Vec{r * 0.15f, r * 0.1f}, r * 0.55f), kInk));
  parts.push_back(flat(circle(c + Vec{r * 0.3f, -r * 0.15f}, r * 0.18f), kWhite));
}

// A small dark eye, a dot with a glint.
inline void addDotEye(std::vector<FacePart>& parts, Vec c, float r) {
  parts.push_back(flat(circle(c, r), kInk));
  parts.push_back(flat(circle(c + Vec{r * 0.35f, -r * 0.35f}, r * 0.35f), kWhite));
}

// A white gleam on a lit surface.
inline FacePart shine(Vec c, float rx, float ry, float radians) {
  return flat(turned(ellipse(c, rx, ry), c, radians), Rgb{255, 255, 255});
}

}  // namespace art::face

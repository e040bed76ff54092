// The sky, the weather and things that grow.
#include "assets/art/FaceCatalogue.h"
#include "assets/art/FacePalette.h"

namespace art {
namespace {

using namespace face;

FaceArt sun() {
  std::vector<FacePart> parts;
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of 30 degrees make the full circle. Each ray runs from 38 to 50 units from the
    // centre, which leaves a gap round the disc of radius 30.
    const float a = static_cast<float>(i) * kPi / 6;
    const Vec dir{std::cos(a), std::sin(a)};
    parts.push_back(inked(stroke(Vec{100, 60} + dir * 38, Vec{100, 60} + dir * 50, 7), kOrange));
  }
  // The disc comes before the eyes, mouth and cheeks that lie on it. The features sit in mirrored
  // pairs about x = 100, so moving the sun means moving them and the rays' centre too.
  parts.push_back(inked(circle({100, 60}, 30), kYellow));
  addDotEye(parts, {90, 54}, 3.5f);
  addDotEye(parts, {110, 54}, 3.5f);
  parts.push_back(flat(arc({100, 62}, 12, degrees(30), degrees(150), 3), kInk));
  parts.push_back(flat(circle({82, 66}, 4), Rgb{250, 150, 80}));
  parts.push_back(flat(circle({118, 66}, 4), Rgb{250, 150, 80}));
  return {"sun", std::move(parts)};
}

FaceArt starFace() {
  return {"star", {inked(star({100, 64}, 54, 23, 5, 3), kYellow), shine({88, 46}, 4, 8, degrees(30))}};
}

FaceArt tree() {
  // The trunk starts at y = 70, inside the crown, whose lowest circle reaches y = 88, so no gap
  // shows between them. The crown's four circles are united into one shape and inked once as a
  // whole.
  return {"tree",
          {inked(polygon({{92, 70}, {108, 70}, {112, 110}, {88, 110}}, 2), kWood),
           inked(unite({circle({100, 36}, 26), circle({72, 58}, 22), circle({128, 58}, 22), circle({100, 66}, 22)}),
                 Rgb{84, 178, 70}),
           shine({88, 24}, 5, 3, degrees(-30)), flat(circle({80, 62}, 4), kRed), flat(circle({118, 44}, 4), kRed),
           flat(circle({110, 72}, 4), kRed)}};
}

FaceArt cactus() {
  const Rgb skin{70, 160, 80};
  // The arms end at x = 88 and x = 112, inside the trunk, which is 30 wide and spans 85 to 115.
  // The trunk runs down to y = 92, past the pot's rim at 88, so these joints stay closed if a part
  // is moved only slightly.
  return {"cactus",
          {inked(polyline({{88, 74}, {66, 74}, {66, 46}}, 16), skin),
           inked(polyline({{112, 62}, {134, 62}, {134, 34}}, 16), skin), inked(stroke({100, 24}, {100, 92}, 30), skin),
           flat(stroke({100, 22}, {100, 90}, 2), Rgb{40, 120, 56}),
           inked(polygon({{72, 88}, {128, 88}, {120, 114}, {80, 114}}, 2), Rgb{214, 110, 60}),
           inked(circle({100, 12}, 6), kPink)}};
}

FaceArt flower() {
  std::vector<FacePart> parts{inked(stroke({100, 60}, {100, 112}, 6), kGreen),
                              inked(turned(ellipse({118, 94}, 14, 6), {118, 94}, degrees(-30)), kLeaf),
                              inked(turned(ellipse({82, 94}, 14, 6), {82, 94}, degrees(30)), kLeaf)};
  // Six petals stand 60 degrees apart, 21 from the flower's centre. Neighbouring centres are then
  // also 21 apart, less than two radii of 14, so the petals overlap. They reach inward to 7 from
  // the centre, and the yellow middle of radius 12, added after them, overlaps them all.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * kPi / 3;
    parts.push_back(inked(circle(Vec{100, 44} + Vec{std::cos(a), std::sin(a)} * 21, 14), Rgb{240, 110, 170}));
  }
  parts.push_back(inked(circle({100, 44}, 12), kYellow));
  return {"flower", std::move(parts)};
}

FaceArt snowman() {
  // The body reaches up to y = 60 and the head down to y = 65; the scarf, centred at y = 62, lies
  // across that overlap and so follows both in the list.
  std::vector<FacePart> parts{inked(stroke({74, 70}, {48, 54}, 3), kWood),
                              inked(stroke({126, 70}, {152, 54}, 3), kWood),
                              inked(circle({100, 86}, 26), kWhite),
                              inked(circle({100, 46}, 19), kWhite),
                              inked(box({100, 62}, 20, 4, 3), kRed),
                              inked(box({112, 72}, 4, 8, 2), kRed),
                              inked(box({100, 26}, 20, 3, 1.5f), kBlack),
                              inked(box({100, 14}, 13, 10, 2), kBlack),
                              inked(polygon({{100, 46}, {100, 52}, {120, 50}}, 1), kOrange),
                              flat(circle({100, 80}, 2.5f), kInk),
                              flat(circle({100, 92}, 2.5f), kInk)};
  addDotEye(parts, {93, 41}, 2.5f);
  addDotEye(parts, {107, 41}, 2.5f);
  return {"snowman", std::move(parts)};
}

FaceArt mushroom() {
  // The box cuts off the lower part of the ellipse, which gives the cap its flat underside.
  const Shape cap = intersect(ellipse({100, 60}, 52, 42), box({100, 40}, 60, 22));
  std::vector<FacePart> parts{inked(box({100, 84}, 16, 24, 6), Rgb{246, 232, 204}), inked(cap, kRed)};
  // Each spot is cut to the cap, because one near the rim would otherwise spill over: the spot at
  // (136, 58) reaches down to y = 64, past the underside at 62.
  for (Vec c : {Vec{80, 40}, {104, 30}, {126, 44}, {64, 56}, {136, 58}, {100, 52}})
    parts.push_back(flat(intersect(circle(c, 6), cap), kWhite));
  return {"mushroom", std::move(parts)};
}

}  // namespace

// The builders are local to this file, so a new face must be listed here to be reachable.
std::vector<FaceArt> natureFaces() { return {sun(), starFace(), tree(), cactus(), flower(), snowman(), mushroom()}; }

}  // namespace art

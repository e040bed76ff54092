// Fruit, vegetables and sweets.
#include "assets/art/FaceCatalogue.h"
#include "assets/art/FacePalette.h"

namespace art {
namespace {

using namespace face;

// The ellipse turns about its own centre, so `c` stays the middle of the leaf whatever the angle.
Shape leafAt(Vec c, float length, float width, float radians) { return turned(ellipse(c, length, width), c, radians); }

// The dip at the top comes from the two side circles: each reaches up to y = 34, but they cross at
// x = 100 only at about y = 39, just under the foot of the stalk at y = 38.
FaceArt apple() {
  return {
      "apple",
      {inked(stroke({100, 38}, {106, 14}, 6), kWood), inked(leafAt({122, 20}, 15, 7, degrees(-25)), kLeaf),
       inked(cut(unite({circle({82, 68}, 34), circle({118, 68}, 34), circle({100, 80}, 30)}), circle({100, 26}, 12)),
             kRed),
       shine({76, 54}, 6, 12, degrees(30))}};
}

FaceArt strawberry() {
  std::vector<FacePart> parts{
      inked(unite({circle({78, 46}, 22), circle({122, 46}, 22), polygon({{58, 50}, {142, 50}, {100, 108}}, 8)}),
            Rgb{232, 40, 64}),
      inked(star({100, 32}, 22, 8, 6, 2), kLeaf), inked(stroke({100, 28}, {100, 14}, 5), kGreen)};
  // The first element names `Vec` so that the list's type can be deduced; the bare pairs after it
  // then convert to that type.
  for (Vec seed :
       {Vec{80, 52}, {100, 56}, {120, 52}, {70, 40}, {130, 40}, {88, 72}, {112, 72}, {100, 88}, {76, 62}, {124, 62}})
    parts.push_back(flat(ellipse(seed, 2.2f, 3.2f), Rgb{255, 226, 120}));
  return {"strawberry", std::move(parts)};
}

// Both stems end at {104, 18} and start inside their fruit, about 4 pixels from its centre, so a
// fruit that is moved needs its stem and its shine moved with it.
FaceArt cherries() {
  return {"cherries",
          {inked(polyline({{74, 80}, {86, 50}, {104, 18}}, 4), kGreen),
           inked(polyline({{128, 76}, {122, 48}, {104, 18}}, 4), kGreen),
           inked(leafAt({124, 22}, 16, 7, degrees(-15)), kLeaf), inked(circle({72, 84}, 20), Rgb{206, 24, 52}),
           inked(circle({128, 80}, 20), Rgb{206, 24, 52}), shine({64, 78}, 4, 7, degrees(30)),
           shine({120, 74}, 4, 7, degrees(30))}};
}

FaceArt banana() {
  const std::vector<Vec> curve = arcPoints({100, -2}, 80, degrees(145), degrees(35), 16);
  std::vector<float> widths;
  // One width for each point of the curve, following half a sine wave: 6 at both ends (t = 0 and
  // 1) and 34 in the middle (t = 0.5). Taking the count from `curve` keeps the two lists equally
  // long; the division needs at least two points.
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(curve.size() - 1);
    widths.push_back(6 + 28 * std::sin(kPi * t));
  }
  return {"banana",
          {inked(stroke(curve.back(), curve.back() + Vec{8, -12}, 7), kWood), inked(taper(curve, widths), kYellow),
           flat(arc({100, -2}, 72, degrees(120), degrees(60), 2.5f), Rgb{228, 170, 30}),
           flat(circle(curve.front(), 3), kWood)}};
}

// The four-cornered piece fills the waist between the two circles. Its corners lie inside them, 14
// pixels from the centre of the small one (radius 16) and about 26 from that of the large one
// (radius 28), so none sticks out of the outline.
FaceArt pear() {
  return {"pear",
          {inked(stroke({100, 30}, {96, 12}, 5), kWood), inked(leafAt({114, 16}, 12, 6, degrees(-20)), kGreen),
           inked(unite({circle({100, 82}, 28), circle({100, 44}, 16),
                        polygon({{86, 44}, {114, 44}, {126, 78}, {74, 78}}, 2)}),
                 Rgb{176, 206, 60}),
           shine({86, 76}, 5, 10, degrees(20))}};
}

FaceArt grapes() {
  // The bunch hangs aslant from its stalk.
  const Vec pivot{100, 60};
  // Positions below are given for an upright bunch; each part goes through `t`, so that all turn
  // about the same pivot and keep their places relative to one another.
  auto t = [&](Shape s) { return turned(std::move(s), pivot, degrees(35)); };
  std::vector<FacePart> parts{inked(t(stroke({100, 26}, {104, 10}, 5)), kWood),
                              inked(t(leafAt({122, 18}, 16, 8, degrees(-20))), kLeaf)};
  const Rgb grape{150, 96, 206};
  // Diagonal neighbours such as {76, 36} and {88, 54} are about 21.6 pixels apart, less than the
  // 23 pixel diameter, so the grapes overlap into a closed bunch.
  for (Vec c : {Vec{76, 36},
                {100, 34},
                {124, 36},
                {88, 54},
                {112, 54},
                {66, 54},
                {134, 54},
                {78, 72},
                {100, 72},
                {122, 72},
                {90, 90},
                {110, 90},
                {100, 106}}) {
    parts.push_back(inked(t(circle(c, 11.5f)), grape));
    // The offset is added before the turn, so the highlight swings round with its grape; at about
    // 5.7 pixels from the centre it stays within the 11.5 radius.
    parts.push_back(flat(t(circle(c + Vec{-4, -4}, 2.5f)), Rgb{214, 190, 240}));
  }
  return {"grapes", std::move(parts)};
}

FaceArt orange() {
  std::vector<FacePart> parts{inked(circle({100, 64}, 42), Rgb{240, 120, 20}),
                              inked(leafAt({116, 22}, 15, 7, degrees(-20)), kLeaf),
                              flat(circle({100, 24}, 3.5f), kWood)};
  // The farthest of these dots is about 37 pixels from the centre at {100, 64}, inside the radius
  // of 42.
  for (Vec c : {Vec{80, 70}, {94, 84}, {118, 76}, {110, 56}, {124, 92}, {86, 50}, {132, 60}, {72, 88}})
    parts.push_back(flat(circle(c, 1.6f), Rgb{214, 100, 10}));
  parts.push_back(shine({80, 46}, 7, 12, degrees(40)));
  return {"orange", std::move(parts)};
}

FaceArt carrot() {
  return {"carrot",
          {inked(leafAt({146, 18}, 14, 5, degrees(-70)), kLeaf), inked(leafAt({158, 26}, 14, 5, degrees(-30)), kLeaf),
           inked(leafAt({154, 12}, 12, 4, degrees(-50)), kGreen),
           inked(polygon({{128, 20}, {152, 40}, {50, 106}}, 7), kOrange),
           flat(stroke({118, 44}, {128, 52}, 2.5f), Rgb{200, 96, 16}),
           flat(stroke({94, 62}, {106, 70}, 2.5f), Rgb{200, 96, 16}),
           flat(stroke({74, 80}, {82, 86}, 2.5f), Rgb{200, 96, 16})}};
}

// The pale triangle is the top of the wedge and the line at y = 62 its front edge. Holes below
// that line are round, while the two above it are flattened to look foreshortened.
FaceArt cheese() {
  const Rgb cheese{252, 200, 60};
  return {"cheese",
          {inked(polygon({{44, 62}, {156, 34}, {156, 96}, {44, 96}}, 2), cheese),
           flat(polygon({{44, 62}, {156, 34}, {156, 62}}, 0), Rgb{255, 226, 120}),
           flat(stroke({44, 62}, {156, 62}, 2), kInk), flat(circle({70, 80}, 8), Rgb{220, 160, 30}),
           flat(circle({104, 84}, 5), Rgb{220, 160, 30}), flat(circle({134, 76}, 9), Rgb{220, 160, 30}),
           flat(ellipse({118, 50}, 7, 3), Rgb{220, 160, 30}), flat(ellipse({82, 58}, 6, 2.5f), Rgb{220, 160, 30})}};
}

FaceArt iceCream() {
  std::vector<FacePart> parts{inked(polygon({{74, 58}, {126, 58}, {100, 114}}, 2), kTan)};
  // Each pass adds one stroke leaning right and one leaning left, which together make the waffle
  // lattice. The strokes overshoot the cone: with x = 16 the first ends at {128, 112}, where the
  // cone is only about 2 pixels wide. The intersection trims them, so its corners have to match
  // those of the cone above.
  for (float x : {-16.f, 0.f, 16.f}) {
    parts.push_back(flat(intersect(stroke({86 + x, 58}, {112 + x, 112}, 2), polygon({{74, 58}, {126, 58}, {100, 114}})),
                         Rgb{190, 130, 64}));
    parts.push_back(flat(intersect(stroke({114 + x, 58}, {88 + x, 112}, 2), polygon({{74, 58}, {126, 58}, {100, 114}})),
                         Rgb{190, 130, 64}));
  }
  parts.push_back(
      inked(unite({circle({100, 40}, 28), circle({80, 58}, 8), circle({100, 62}, 8), circle({120, 58}, 8)}), kPink));
  parts.push_back(inked(stroke({104, 12}, {110, 4}, 2.5f), kWood));
  parts.push_back(inked(circle({102, 14}, 7), kRed));
  parts.push_back(shine({88, 30}, 6, 9, degrees(30)));
  return {"ice cream", std::move(parts)};
}

FaceArt lollipop() {
  std::vector<Vec> spiral;
  // 61 points wind outwards through 2.1 turns while the radius grows from 4 to 30; halfway, at i =
  // 30, the angle is 2.1 pi and the radius 17. The end stays 4 pixels inside the edge of the disc,
  // whose radius is 34.
  for (int i = 0; i <= 60; ++i) {
    const float t = static_cast<float>(i) / 60.f;
    const float a = t * 4.2f * kPi, r = 4 + 26 * t;
    spiral.push_back({100 + r * std::cos(a), 44 + r * std::sin(a)});
  }
  const Vec pivot{100, 60};
  auto t = [&](Shape s) { return turned(std::move(s), pivot, degrees(-30)); };
  // The shine does not go through `t`, so its position is the final one and has to be adjusted by
  // hand if the tilt changes.
  return {"lollipop",
          {inked(t(box({100, 92}, 3.5f, 24, 2)), kWhite), inked(t(circle({100, 44}, 34)), Rgb{236, 60, 140}),
           flat(t(polyline(spiral, 6)), Rgb{255, 200, 230}), shine({96, 22}, 5, 9, degrees(60))}};
}

}  // namespace

// The functions above are private to this file, so a face can be reached only by being in this
// list. The braces copy each face into the vector.
std::vector<FaceArt> foodFaces() {
  return {banana(),   apple(),  grapes(), carrot(),   strawberry(), pear(),
          cherries(), cheese(), orange(), iceCream(), lollipop()};
}

}  // namespace art

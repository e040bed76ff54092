// Animals, from the garden, the farm, the sea and the zoo.
#include "assets/art/FaceCatalogue.h"
#include "assets/art/FacePalette.h"

namespace art {
namespace {

using namespace face;

// The vector runs from back to front: the body follows the antennae and head, and the wing line,
// spots and eyes follow the body, so moving an entry changes what hides what. Coordinates grow
// downwards, so antennae ending at y 10 stand above the body.
FaceArt ladybird() {
  const Shape body = circle({100, 68}, 40);
  std::vector<FacePart> parts{inked(stroke({92, 26}, {80, 10}, 3), kInk), inked(stroke({108, 26}, {120, 10}, 3), kInk),
                              inked(circle({100, 32}, 18), kBlack), inked(body, kRed),
                              flat(stroke({100, 30}, {100, 108}, 3), kInk)};
  // Only the first element names Vec, because the loop deduces the list's type from it. The
  // intersection keeps spots within the shell: the outermost, at (88, 96), reaches 38.5 of the
  // radius 40 and is whole, while one moved outwards would be cut at the edge.
  for (Vec c : {Vec{80, 52}, {120, 52}, {74, 76}, {126, 76}, {88, 96}, {112, 96}})
    parts.push_back(flat(intersect(circle(c, 8), body), kInk));
  parts.push_back(flat(circle({92, 24}, 3), kWhite));
  parts.push_back(flat(circle({108, 24}, 3), kWhite));
  return {"ladybird", std::move(parts)};
}

FaceArt crab() {
  const Rgb shell{230, 60, 44};
  std::vector<FacePart> parts;
  // Each offset from the middle line x = 100 is multiplied by side, so one set of numbers gives
  // both halves. With side 1 and i 0 the leg runs (126, 76), (146, 84), (152, 100); with side -1
  // it starts at (74, 76).
  for (float side : {-1.f, 1.f}) {
    // The counter is a float because an int expression such as 76 + i * 6 would be a narrowing
    // conversion, which braces forbid.
    for (float i : {0.f, 1.f, 2.f})
      parts.push_back(inked(polyline({{100 + side * 26, 76 + i * 6},
                                      {100 + side * (46 + i * 4), 84 + i * 6},
                                      {100 + side * (52 + i * 6), 100 + i * 4}},
                                     4),
                            shell));
    parts.push_back(inked(polyline({{100 + side * 30, 62}, {100 + side * 46, 50}}, 6), shell));
    // The wedge starts just off the claw's centre and its two outer corners lie beyond the radius
    // of 16, at about 23 and 26, so the cut opens through the rim and leaves two pincers.
    parts.push_back(inked(cut(circle({100 + side * 54, 36}, 16),
                              polygon({{100 + side * 54, 38}, {100 + side * 62, 14}, {100 + side * 76, 22}})),
                          shell));
    parts.push_back(inked(stroke({100 + side * 12, 56}, {100 + side * 14, 40}, 3), kInk));
  }
  parts.push_back(inked(ellipse({100, 70}, 38, 24), shell));
  addEye(parts, {86, 38}, 7);
  addEye(parts, {114, 38}, 7);
  parts.push_back(flat(arc({100, 70}, 10, degrees(30), degrees(150), 2.5f), kInk));
  return {"crab", std::move(parts)};
}

FaceArt snail() {
  std::vector<Vec> spiral;
  // Two full turns while the radius falls evenly from 26 to 0. Point 0 is (112, 34), straight
  // above the shell's centre; point 25 is one turn on at half the radius, (112, 47); point 50 is
  // the centre itself, which is why the loop includes its upper bound.
  for (int i = 0; i <= 50; ++i) {
    const float t = static_cast<float>(i) / 50.f;
    const float a = -kPi / 2 + t * 4.f * kPi, r = 26 * (1 - t);
    spiral.push_back({112 + r * std::cos(a), 60 + r * std::sin(a)});
  }
  std::vector<FacePart> parts{
      inked(stroke({50, 78}, {40, 50}, 3), kTan),
      inked(stroke({58, 78}, {60, 48}, 3), kTan),
      inked(circle({40, 48}, 4), kTan),
      inked(circle({60, 46}, 4), kTan),
      inked(unite({polygon({{40, 98}, {160, 98}, {150, 90}, {64, 90}}, 6), circle({54, 84}, 14)}), kTan),
      inked(circle({112, 60}, 32), Rgb{200, 110, 44}),
      flat(polyline(spiral, 3.5f), kInk),
  };
  addDotEye(parts, {50, 82}, 2.5f);
  return {"snail", std::move(parts)};
}

FaceArt goldfish() {
  std::vector<FacePart> parts{inked(polygon({{126, 60}, {166, 26}, {158, 60}, {166, 94}}, 4), Rgb{252, 160, 40}),
                              inked(polygon({{80, 38}, {110, 20}, {114, 40}}, 3), Rgb{252, 160, 40}),
                              inked(ellipse({90, 60}, 46, 30), Rgb{250, 120, 24}),
                              flat(arc({70, 60}, 22, degrees(-50), degrees(50), 3), Rgb{210, 90, 10}),
                              inked(ellipse({100, 76}, 12, 6), Rgb{252, 160, 40})};
  addEye(parts, {64, 52}, 8);
  parts.push_back(flat(arc({46, 66}, 6, degrees(-80), degrees(80), 2.5f), kInk));
  return {"fish", std::move(parts)};
}

// Body and tail are united into one part, so neither lies over the other. The bill goes in before
// the head, which covers its inner end.
FaceArt duck() {
  std::vector<FacePart> parts{
      inked(unite({ellipse({104, 84}, 50, 24), polygon({{140, 78}, {160, 48}, {156, 84}}, 4)}), kYellow),
      inked(ellipse({52, 50}, 16, 8), kOrange),
      inked(circle({78, 44}, 24), kYellow),
      flat(arc({110, 76}, 22, degrees(20), degrees(160), 3), Rgb{222, 170, 20}),
      flat(ellipse({54, 50}, 10, 1.5f), Rgb{200, 90, 10}),
  };
  addDotEye(parts, {76, 38}, 4);
  return {"duck", std::move(parts)};
}

FaceArt bee() {
  const Shape body = ellipse({104, 70}, 42, 28);
  std::vector<FacePart> parts{inked(polygon({{142, 64}, {162, 70}, {142, 76}}, 1), kInk), inked(body, kYellow)};
  // Each stripe box reaches 40 above and below the middle, past the body's 28, and the
  // intersection trims it to the body's curve. The boxes are 12 wide and 20 apart, leaving 8 of
  // yellow between them.
  for (float x : {92.f, 112.f, 132.f}) parts.push_back(flat(intersect(body, box({x, 70}, 6, 40)), kBlack));
  parts.push_back(inked(turned(ellipse({94, 34}, 18, 12), {94, 34}, degrees(-20)), Rgb{214, 236, 250}));
  parts.push_back(inked(turned(ellipse({120, 36}, 16, 11), {120, 36}, degrees(20)), Rgb{214, 236, 250}));
  parts.push_back(inked(stroke({52, 48}, {44, 32}, 3), kInk));
  parts.push_back(inked(stroke({62, 48}, {66, 30}, 3), kInk));
  parts.push_back(inked(circle({60, 66}, 18), kBlack));
  parts.push_back(flat(circle({54, 62}, 4), kWhite));
  parts.push_back(flat(arc({58, 68}, 7, degrees(40), degrees(140), 2), kWhite));
  return {"bee", std::move(parts)};
}

FaceArt frog() {
  std::vector<FacePart> parts{inked(circle({70, 40}, 17), kLeaf), inked(circle({130, 40}, 17), kLeaf),
                              inked(ellipse({100, 74}, 54, 32), kLeaf)};
  addEye(parts, {70, 38}, 11);
  addEye(parts, {130, 38}, 11);
  parts.push_back(flat(arc({100, 64}, 30, degrees(30), degrees(150), 3.5f), kInk));
  parts.push_back(flat(ellipse({66, 82}, 8, 5), Rgb{240, 140, 150}));
  parts.push_back(flat(ellipse({134, 82}, 8, 5), Rgb{240, 140, 150}));
  return {"frog", std::move(parts)};
}

FaceArt turtle() {
  const Rgb skin{140, 196, 90};
  // The box runs from y 32 to y 84, so it keeps the top of the ellipse whole and slices it flat
  // below. The dark band from x 46 to 146 follows that cut; move one and the other must move too.
  const Shape shell = intersect(ellipse({96, 78}, 50, 44), box({96, 58}, 60, 26));
  std::vector<FacePart> parts{inked(ellipse({66, 88}, 12, 9), skin), inked(ellipse({126, 88}, 12, 9), skin),
                              inked(polygon({{44, 80}, {34, 74}, {46, 76}}, 2), skin),
                              inked(unite({circle({156, 62}, 14), stroke({136, 74}, {152, 66}, 12)}), skin),
                              inked(shell, kGreen)};
  for (Vec c : {Vec{96, 58}, {70, 70}, {122, 70}}) parts.push_back(flat(star(c, 11, 9.5f, 3, 0), Rgb{40, 118, 56}));
  parts.push_back(flat(stroke({46, 83}, {146, 83}, 3), kInk));
  addDotEye(parts, {160, 58}, 3);
  return {"turtle", std::move(parts)};
}

FaceArt caterpillar() {
  std::vector<FacePart> parts;
  const Vec segments[] = {{44, 82}, {66, 74}, {88, 80}, {110, 72}, {130, 66}};
  // Each segment adds its leg, ball and highlight before the next, so a ball overlaps the one
  // behind it: neighbours are 20 to 24 apart with a radius of 15. A leg starts 14 below the
  // centre, just inside the ball that covers it.
  for (Vec c : segments) {
    parts.push_back(inked(stroke(c + Vec{-4, 14}, c + Vec{-6, 22}, 3), kInk));
    parts.push_back(inked(circle(c, 15), kLeaf));
    parts.push_back(flat(circle(c + Vec{-3, -6}, 3), Rgb{180, 230, 120}));
  }
  parts.push_back(inked(stroke({148, 36}, {140, 18}, 3), kInk));
  parts.push_back(inked(stroke({162, 36}, {170, 18}, 3), kInk));
  parts.push_back(inked(circle({154, 50}, 20), Rgb{110, 190, 70}));
  addDotEye(parts, {148, 46}, 3.5f);
  addDotEye(parts, {162, 46}, 3.5f);
  parts.push_back(flat(arc({155, 52}, 9, degrees(30), degrees(150), 2.5f), kInk));
  return {"caterpillar", std::move(parts)};
}

// The taper lists hold one size per point. The neck's ends lie inside the body and head ellipses,
// so the union has no gap; the legs and tail come first and are overlapped by it.
FaceArt dinosaur() {
  const Rgb skin{40, 170, 146};
  std::vector<FacePart> parts{
      inked(box({76, 96}, 7, 14, 4), skin),
      inked(box({114, 96}, 7, 14, 4), skin),
      inked(taper({{70, 74}, {46, 86}, {24, 92}}, {22, 12, 4}), skin),
      inked(unite({ellipse({96, 72}, 38, 24), taper({{116, 64}, {134, 40}, {144, 24}}, {22, 14, 12}),
                   ellipse({152, 22}, 16, 10)}),
            skin),
      flat(circle({88, 64}, 5), Rgb{120, 214, 190}),
      flat(circle({106, 58}, 4), Rgb{120, 214, 190}),
      flat(circle({98, 78}, 4), Rgb{120, 214, 190}),
  };
  addDotEye(parts, {154, 18}, 3);
  parts.push_back(flat(arc({158, 22}, 6, degrees(20), degrees(100), 2), kInk));
  return {"dinosaur", std::move(parts)};
}

// The belly is the overlap of the body ellipse and a lower one, so it cannot spill past the skin.
// The body's numbers therefore appear twice, and both places must change together.
FaceArt whale() {
  const Rgb skin{44, 96, 186};
  std::vector<FacePart> parts{
      inked(stroke({72, 28}, {72, 14}, 4), kSky),
      inked(circle({62, 12}, 5), kSky),
      inked(circle({82, 12}, 5), kSky),
      inked(polygon({{140, 60}, {170, 34}, {166, 54}, {176, 74}, {156, 72}}, 3), skin),
      inked(unite({ellipse({92, 70}, 56, 32), stroke({130, 74}, {150, 62}, 18)}), skin),
      flat(intersect(ellipse({92, 70}, 56, 32), ellipse({84, 100}, 52, 22)), Rgb{190, 218, 246}),
  };
  addDotEye(parts, {62, 66}, 4);
  parts.push_back(flat(arc({54, 74}, 10, degrees(40), degrees(130), 2.5f), kInk));
  return {"whale", std::move(parts)};
}

FaceArt bird() {
  const Rgb feathers{60, 150, 236};
  std::vector<FacePart> parts{
      inked(stroke({92, 92}, {88, 108}, 3), kOrange),
      inked(stroke({108, 92}, {112, 108}, 3), kOrange),
      inked(polygon({{76, 62}, {38, 42}, {42, 78}}, 3), Rgb{40, 110, 200}),
      inked(unite({circle({100, 62}, 32), circle({126, 40}, 20)}), feathers),
      inked(polygon({{144, 36}, {164, 44}, {144, 50}}, 2), kOrange),
      inked(turned(ellipse({94, 68}, 20, 12), {94, 68}, degrees(-15)), Rgb{40, 110, 200}),
      flat(ellipse({112, 80}, 14, 8), Rgb{200, 230, 252}),
  };
  addDotEye(parts, {130, 36}, 4);
  return {"bird", std::move(parts)};
}

FaceArt octopus() {
  const Rgb skin{150, 80, 196};
  std::vector<FacePart> parts;
  for (int i = 0; i < 6; ++i) {
    // Six arms are spaced evenly from x 62 to 138 and lean out in proportion to their distance
    // from the middle, by -17.1 to 17.1. The last runs through x 138, 152.3, 151.1 and 159.1. The
    // offsets of 4 are not mirrored, so the arms curl the same way.
    const float x = 62 + 15.2f * static_cast<float>(i);
    const float lean = (x - 100) * 0.45f;
    parts.push_back(inked(
        taper({{x, 60}, {x + lean * 0.6f + 4, 82}, {x + lean - 4, 98}, {x + lean + 4, 110}}, {14, 11, 8, 5}), skin));
  }
  parts.push_back(inked(ellipse({100, 44}, 36, 32), skin));
  addEye(parts, {86, 44}, 8);
  addEye(parts, {114, 44}, 8);
  parts.push_back(flat(arc({100, 56}, 8, degrees(30), degrees(150), 2.5f), kInk));
  parts.push_back(shine({82, 24}, 6, 4, degrees(-20)));
  return {"octopus", std::move(parts)};
}

FaceArt butterfly() {
  const Rgb wing{176, 96, 220};
  std::vector<FacePart> parts{inked(arc({84, 14}, 14, degrees(0), degrees(110), 2.5f), kInk),
                              inked(arc({116, 14}, 14, degrees(70), degrees(180), 2.5f), kInk)};
  for (float side : {-1.f, 1.f}) {
    const Vec upper{100 + side * 30, 42}, lower{100 + side * 24, 84};
    // Each wing turns about its own centre, so tilting does not move it. Side flips the angle as
    // well as the offset; with the offset alone the pair would not mirror.
    parts.push_back(inked(turned(ellipse(upper, 32, 24), upper, side * degrees(-25)), wing));
    parts.push_back(inked(turned(ellipse(lower, 22, 18), lower, side * degrees(20)), wing));
    parts.push_back(flat(circle(upper + Vec{side * 6, -2}, 9), Rgb{252, 210, 80}));
    parts.push_back(flat(circle(lower + Vec{side * 4, 2}, 6), Rgb{252, 210, 80}));
  }
  parts.push_back(inked(stroke({100, 30}, {100, 98}, 10), kBlack));
  return {"butterfly", std::move(parts)};
}

FaceArt pig() {
  std::vector<FacePart> parts{inked(polygon({{62, 36}, {70, 8}, {92, 26}}, 4), kPink),
                              inked(polygon({{138, 36}, {130, 8}, {108, 26}}, 4), kPink),
                              inked(ellipse({100, 62}, 48, 42), kPink),
                              inked(ellipse({100, 74}, 20, 14), Rgb{236, 110, 150}),
                              flat(ellipse({93, 74}, 3.5f, 5), kInk),
                              flat(ellipse({107, 74}, 3.5f, 5), kInk)};
  addDotEye(parts, {80, 50}, 5);
  addDotEye(parts, {120, 50}, 5);
  return {"pig", std::move(parts)};
}

// The white part is not clipped to the body; it fits because its lowest point is y 106 and the
// body ends at y 108. Its two circles share their centres with the eyes, so move them together.
FaceArt penguin() {
  std::vector<FacePart> parts{
      inked(ellipse({86, 108}, 12, 6), kOrange),
      inked(ellipse({114, 108}, 12, 6), kOrange),
      inked(turned(ellipse({66, 70}, 9, 24), {66, 70}, degrees(20)), kBlack),
      inked(turned(ellipse({134, 70}, 9, 24), {134, 70}, degrees(-20)), kBlack),
      inked(ellipse({100, 62}, 32, 46), kBlack),
      flat(unite({ellipse({100, 74}, 22, 32), circle({90, 38}, 10), circle({110, 38}, 10)}), kWhite),
      inked(polygon({{92, 46}, {108, 46}, {100, 58}}, 2), kOrange),
  };
  addDotEye(parts, {90, 38}, 3.5f);
  addDotEye(parts, {110, 38}, 3.5f);
  return {"penguin", std::move(parts)};
}

FaceArt panda() {
  std::vector<FacePart> parts{inked(circle({64, 28}, 15), kBlack),
                              inked(circle({136, 28}, 15), kBlack),
                              inked(ellipse({100, 64}, 48, 42), kWhite),
                              flat(turned(ellipse({80, 60}, 11, 15), {80, 60}, degrees(35)), kBlack),
                              flat(turned(ellipse({120, 60}, 11, 15), {120, 60}, degrees(-35)), kBlack),
                              flat(ellipse({100, 80}, 8, 5), kInk),
                              flat(arc({100, 84}, 8, degrees(30), degrees(150), 2.5f), kInk)};
  addDotEye(parts, {81, 58}, 4);
  addDotEye(parts, {119, 58}, 4);
  return {"panda", std::move(parts)};
}

// The head follows the inner ears and covers their near sides: the left one reaches x 79 while the
// head starts at x 70. The trunk's fold lines must come after the trunk.
FaceArt elephant() {
  std::vector<FacePart> parts{
      inked(ellipse({60, 52}, 28, 32), kGrey),
      inked(ellipse({140, 52}, 28, 32), kGrey),
      flat(ellipse({62, 54}, 17, 21), Rgb{236, 170, 180}),
      flat(ellipse({138, 54}, 17, 21), Rgb{236, 170, 180}),
      inked(unite({circle({100, 50}, 30), taper({{100, 70}, {102, 92}, {114, 106}, {122, 100}}, {22, 16, 12, 10})}),
            kGrey),
      flat(stroke({94, 86}, {104, 86}, 2), Rgb{110, 114, 126}),
      flat(stroke({96, 96}, {106, 96}, 2), Rgb{110, 114, 126}),
  };
  addDotEye(parts, {88, 46}, 4);
  addDotEye(parts, {112, 46}, 4);
  return {"elephant", std::move(parts)};
}

}  // namespace

// Builds the whole set anew on each call, in the order listed. The painters are local to this
// file, so a new animal must be added here to appear.
std::vector<FaceArt> animalFaces() {
  return {ladybird(), crab(),  snail(), goldfish(), duck(),      bee(), frog(),    turtle(), caterpillar(),
          dinosaur(), whale(), bird(),  octopus(),  butterfly(), pig(), penguin(), panda(),  elephant()};
}

}  // namespace art

// Vehicles, toys and things from home.
#include "assets/art/FaceCatalogue.h"
#include "assets/art/FacePalette.h"

namespace art {
namespace {

using namespace face;

// Appends the tyre and then its hub, in that order because the hub lies wholly inside the tyre; a
// radius of 14 gives a hub of 6.3.
void addWheel(std::vector<FacePart>& parts, Vec c, float r) {
  parts.push_back(inked(circle(c, r), kBlack));
  parts.push_back(flat(circle(c, r * 0.45f), Rgb{200, 204, 214}));
}

// Body (y 60 to 92) and cabin (y 36 to 68) overlap and are united into one shape, so no edge runs
// between them.
FaceArt car() {
  std::vector<FacePart> parts{inked(unite({box({100, 76}, 60, 16, 9), box({96, 52}, 32, 16, 12)}), kBlue),
                              flat(box({80, 52}, 12, 9, 3), kSky), flat(box({110, 52}, 12, 9, 3), kSky),
                              flat(circle({154, 72}, 4), kYellow), flat(box({42, 72}, 3, 4, 1), kRed)};
  // Both wheels are centred on y = 92, the body's lower edge (76 + 16), so half of each hangs
  // below it.
  addWheel(parts, {66, 92}, 14);
  addWheel(parts, {134, 92}, 14);
  return {"car", std::move(parts)};
}

// Rounding grows a polygon outwards by its radius: the sails' upright edges at x = 106 and 94 come
// out at 104 and 96, which leaves the mast at x = 100 showing between them.
FaceArt sailboat() {
  return {"sailboat",
          {inked(stroke({100, 12}, {100, 84}, 4), kWood), inked(polygon({{106, 14}, {106, 76}, {154, 76}}, 2), kWhite),
           inked(polygon({{94, 26}, {94, 76}, {58, 76}}, 2), kYellow),
           inked(polygon({{40, 82}, {160, 82}, {140, 106}, {60, 106}}, 3), kBlue),
           flat(stroke({70, 94}, {130, 94}, 3), kWhite)}};
}

// Listed from back to front: the lower wing starts at y = 62, inside the fuselage (y 50 to 74),
// which hides its root, while the upper wing follows the fuselage and lies across it.
FaceArt airplane() {
  const Rgb body{236, 240, 246};
  std::vector<FacePart> parts{
      inked(polygon({{96, 62}, {120, 62}, {84, 102}, {72, 102}}, 2), kBlue),
      inked(polygon({{38, 58}, {28, 24}, {42, 24}, {60, 54}}, 2), kBlue),
      inked(unite({box({96, 62}, 60, 12, 12), ellipse({150, 64}, 18, 10)}), body),
      inked(polygon({{96, 60}, {112, 60}, {86, 30}, {76, 30}}, 2), Rgb{40, 100, 196}),
  };
  // Windows sit 14 apart with a radius of 3.5, so the gaps equal their width. They are added after
  // the upper wing because the one at x = 104 falls on it.
  for (float x : {62.f, 76.f, 90.f, 104.f, 118.f}) parts.push_back(flat(circle({x, 58}, 3.5f), kSky));
  parts.push_back(flat(box({150, 56}, 6, 3, 1), kSky));
  return {"aeroplane", std::move(parts)};
}

// The pieces are laid out upright, with the nose at y = 56 - 42 = 14, and share one pivot and tilt
// so that they stay joined once turned. The shine skips the turn and is placed where it finally
// appears.
FaceArt rocket() {
  const Vec pivot{100, 60};
  const float tilt = degrees(35);
  auto t = [&](Shape s) { return turned(std::move(s), pivot, tilt); };
  // The red nose is the hull's own ellipse limited to y 6 to 34, so its sides follow the hull
  // exactly. Change both ellipses together.
  return {"rocket",
          {inked(t(polygon({{92, 94}, {108, 94}, {100, 118}}, 3)), kOrange),
           inked(t(polygon({{94, 96}, {106, 96}, {100, 110}}, 1)), kYellow),
           inked(t(polygon({{84, 66}, {68, 96}, {84, 92}}, 3)), kRed),
           inked(t(polygon({{116, 66}, {132, 96}, {116, 92}}, 3)), kRed),
           inked(t(unite({ellipse({100, 56}, 18, 42), box({100, 84}, 14, 10, 3)})), kWhite),
           flat(t(intersect(ellipse({100, 56}, 18, 42), box({100, 20}, 20, 14))), kRed),
           inked(t(circle({100, 52}, 9)), kSky), shine({96, 48}, 2.5f, 4, degrees(30))}};
}

// The boiler ends at x = 122 and the cab starts at x = 110, so the union has no gap; the roof
// overhangs the cab by 6 on each side.
FaceArt train() {
  std::vector<FacePart> parts{
      inked(polygon({{56, 30}, {72, 30}, {70, 50}, {58, 50}}, 2), kTeal),
      inked(box({64, 26}, 11, 4, 2), kBlack),
      inked(unite({box({82, 66}, 40, 18, 6), box({132, 56}, 22, 30, 3)}), kTeal),
      inked(box({132, 24}, 28, 5, 2), kRed),
      flat(box({132, 48}, 12, 10, 2), Rgb{230, 244, 250}),
      inked(polygon({{38, 82}, {42, 96}, {28, 96}}, 1), kRed),
      flat(box({90, 66}, 2, 18), Rgb{20, 120, 120}),
  };
  addWheel(parts, {58, 92}, 11);
  addWheel(parts, {88, 92}, 11);
  addWheel(parts, {130, 90}, 16);
  return {"train", std::move(parts)};
}

// The figure is mirrored about x = 100, so the x values of each pair add up to 200 (ears 78 and
// 122). Ears, arms and feet come before the body and head, which cover their inner ends.
FaceArt teddy() {
  const Rgb fur{176, 110, 58}, light{226, 176, 120};
  std::vector<FacePart> parts{inked(circle({78, 20}, 10), fur),       inked(circle({122, 20}, 10), fur),
                              flat(circle({78, 20}, 5), light),       flat(circle({122, 20}, 5), light),
                              inked(ellipse({72, 80}, 10, 16), fur),  inked(ellipse({128, 80}, 10, 16), fur),
                              inked(ellipse({84, 106}, 13, 9), fur),  inked(ellipse({116, 106}, 13, 9), fur),
                              inked(ellipse({100, 84}, 26, 24), fur), flat(ellipse({100, 88}, 15, 14), light),
                              inked(circle({100, 42}, 25), fur),      inked(ellipse({100, 52}, 11, 8), light),
                              flat(ellipse({100, 48}, 4.5f, 3), kInk)};
  addDotEye(parts, {90, 36}, 3.5f);
  addDotEye(parts, {110, 36}, 3.5f);
  return {"teddy bear", std::move(parts)};
}

// Laid out level along y = 62 and then tilted as a whole. The neck starts at x = 108, inside the
// body that ends at x = 117 and is listed later, so the joint is hidden. The strings run 3 above
// and 3 below the centre line.
FaceArt guitar() {
  const Vec pivot{100, 62};
  const float tilt = degrees(-22);
  auto t = [&](Shape s) { return turned(std::move(s), pivot, tilt); };
  return {"guitar",
          {inked(t(box({164, 62}, 11, 8, 3)), kWood), inked(t(box({134, 62}, 26, 5)), kWood),
           inked(t(unite({circle({58, 62}, 28), circle({96, 62}, 21)})), Rgb{222, 130, 50}),
           flat(t(circle({86, 62}, 8)), kInk), flat(t(box({50, 62}, 3, 12, 1)), kWood),
           flat(t(stroke({50, 59}, {168, 59}, 1)), Rgb{250, 240, 210}),
           flat(t(stroke({50, 65}, {168, 65}, 1)), Rgb{250, 240, 210})}};
}

// The handle's arc runs from the bottom (90 degrees) through the left to the top (270), so it
// opens towards the pot. The spout needs one width for each of its points, and it starts at x =
// 126, inside the body that reaches x = 136.
FaceArt teapot() {
  return {"teapot",
          {inked(arc({64, 68}, 17, degrees(90), degrees(270), 7), kTeal),
           inked(taper({{126, 78}, {146, 62}, {160, 44}}, {16, 9, 7}), kTeal),
           inked(unite({ellipse({98, 72}, 38, 30), box({98, 100}, 24, 4, 2)}), kTeal),
           inked(ellipse({98, 44}, 20, 6), Rgb{60, 190, 186}), inked(circle({98, 34}, 6), kRed),
           flat(stroke({68, 74}, {128, 74}, 5), kWhite), shine({80, 58}, 6, 4, degrees(-20))}};
}

// The shell includes the same ellipse that is then laid over it as the drumhead, so the rims
// coincide. The sticks come first, and their lower ends at y = 46 disappear under the head.
FaceArt drum() {
  std::vector<FacePart> parts{inked(stroke({48, 18}, {96, 46}, 5), kWood),
                              inked(circle({48, 18}, 6), kTan),
                              inked(stroke({152, 18}, {104, 46}, 5), kWood),
                              inked(circle({152, 18}, 6), kTan),
                              inked(unite({box({100, 76}, 42, 26, 4), ellipse({100, 50}, 42, 12)}), kTeal),
                              inked(ellipse({100, 50}, 42, 12), Rgb{244, 236, 220}),
                              inked(box({100, 100}, 44, 5, 3), kRed)};
  // Added last because its lower points, at y = 94 to 96, reach the red band, whose top is at y =
  // 95.
  parts.push_back(
      flat(polyline({{60, 62}, {74, 94}, {88, 64}, {100, 96}, {112, 64}, {126, 94}, {140, 62}}, 3), kWhite));
  return {"drum", std::move(parts)};
}

// The chimney precedes the roof, which hides its foot: the chimney ends at y = 50, while the
// roof's slope is already at about y = 49 by its right side, x = 137.
FaceArt house() {
  const Rgb window{255, 226, 120};
  return {
      "house",
      {inked(box({130, 36}, 7, 14), Rgb{150, 140, 140}), inked(box({100, 84}, 46, 28), Rgb{60, 176, 170}),
       inked(polygon({{48, 58}, {152, 58}, {100, 28}}, 2), kRed), inked(box({100, 92}, 11, 16, 2), kWood),
       flat(circle({106, 92}, 2), kYellow), inked(box({74, 76}, 10, 10, 1), window),
       inked(box({126, 76}, 10, 10, 1), window), flat(unite({box({74, 76}, 1.2f, 10), box({74, 76}, 10, 1.2f)}), kInk),
       flat(unite({box({126, 76}, 1.2f, 10), box({126, 76}, 10, 1.2f)}), kInk)}};
}

FaceArt umbrella() {
  // The box keeps the circle's upper half, y 12 to 64. Three circles of radius 18, set 36 apart so
  // that they just touch, then bite scallops out of the lower edge, leaving points near x = 82 and
  // 118 where the ribs end.
  const Shape dome = intersect(circle({100, 64}, 54), box({100, 38}, 60, 26));
  const Shape canopy = cut(dome, unite({circle({64, 70}, 18), circle({100, 70}, 18), circle({136, 70}, 18)}));
  const Vec pivot{100, 60};
  const float tilt = degrees(-15);
  auto t = [&](Shape s) { return turned(std::move(s), pivot, tilt); };
  // The hook's arc goes from kPi down to 0, through the bottom, so it begins at (100, 98), exactly
  // where the shaft ends. The ribs are intersected with the canopy so that they cannot stick out
  // of it.
  return {"umbrella",
          {inked(t(unite({stroke({100, 30}, {100, 98}, 5), arc({110, 98}, 10, kPi, 0, 5)})), kWood),
           inked(t(canopy), kPurple), flat(t(intersect(canopy, stroke({100, 10}, {82, 66}, 2.5f))), kInk),
           flat(t(intersect(canopy, stroke({100, 10}, {118, 66}, 2.5f))), kInk),
           inked(t(stroke({100, 4}, {100, 12}, 4)), kWood)}};
}

// The two pale triangles fill opposite quarters, giving a chequered look. The tail starts at y =
// 92, just inside the lower tip, and is listed first so the kite covers its end.
FaceArt kite() {
  const Rgb bow{252, 200, 60};
  std::vector<FacePart> parts{
      inked(polyline({{104, 92}, {94, 104}, {78, 98}, {62, 108}, {46, 102}}, 2.5f), kInk),
      inked(polygon({{104, 10}, {142, 46}, {104, 94}, {68, 46}}, 3), kPurple),
      flat(polygon({{104, 10}, {142, 46}, {104, 46}}), Rgb{190, 140, 230}),
      flat(polygon({{104, 46}, {104, 94}, {68, 46}}), Rgb{190, 140, 230}),
      flat(stroke({104, 10}, {104, 94}, 2), kInk),
      flat(stroke({68, 46}, {142, 46}, 2), kInk),
  };
  for (Vec c : {Vec{86, 100}, {62, 106}}) {
    // The corners are deliberately out of outline order: both slanted sides cross at c, which
    // makes two triangles meeting there, a bow instead of a rectangle.
    parts.push_back(inked(polygon({c + Vec{-7, -6}, c + Vec{7, 6}, c + Vec{7, -6}, c + Vec{-7, 6}}, 1), bow));
  }
  return {"kite", std::move(parts)};
}

// The balloon and its knot turn about separate pivots, and the string and shine have fixed places,
// so moving the balloon means moving all four.
FaceArt balloon() {
  return {"balloon",
          {inked(polyline({{90, 84}, {96, 96}, {110, 102}, {118, 114}}, 2.5f), kInk),
           inked(turned(polygon({{80, 88}, {92, 88}, {86, 80}}, 2), {86, 84}, degrees(-20)), Rgb{20, 70, 170}),
           inked(turned(ellipse({78, 44}, 30, 36), {78, 44}, degrees(-20)), Rgb{44, 104, 222}),
           shine({66, 30}, 6, 11, degrees(20))}};
}

// The shaft begins at x = 74, just past the hole's edge at x = 71, so uniting it with the pierced
// disc does not fill the hole. The darker ring lies between radii 15 and 19, within the metal.
FaceArt key() {
  const Rgb metal{250, 196, 40};
  return {"key",
          {inked(unite({cut(circle({60, 60}, 26), circle({60, 60}, 11)), box({116, 60}, 42, 7, 2),
                        box({146, 76}, 6, 10, 1), box({128, 74}, 5, 8, 1)}),
                 metal),
           flat(cut(circle({60, 60}, 19), circle({60, 60}, 15)), Rgb{222, 160, 20})}};
}

}  // namespace

// Each call builds the faces anew. The name a face carries is the string inside it, not the
// function's: airplane() gives "aeroplane" and teddy() gives "teddy bear".
std::vector<FaceArt> thingFaces() {
  return {car(),    sailboat(), airplane(), rocket(),   train(), teddy(),   guitar(),
          teapot(), drum(),     house(),    umbrella(), kite(),  balloon(), key()};
}

}  // namespace art

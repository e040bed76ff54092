// The 50 faces tell apart at a glance, for every player: each face is reduced to a 50 x 30
// thumbnail (means of 4 x 4 blocks) and every two thumbnails must differ by an RMS of at least 30
// on the 0..255 scale, in grey (shape and lightness alone) and as seen with each of the three
// common colour-vision deficiencies. Their colours spread over the hue families.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SlotPicture.h"

namespace {

constexpr int kFaces = 50;
constexpr int kBlock = 4;
constexpr double kLeastDistance = 30;

struct Rgb {
  double r, g, b;
};

Rgb rgbOf(std::uint32_t p) {
  return {static_cast<double>((p >> 16) & 0xFF), static_cast<double>((p >> 8) & 0xFF), static_cast<double>(p & 0xFF)};
}
double grey(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// Colour-vision deficiencies at full severity (Machado, Oliveira and Fernandes, 2009), applied
// to linear light.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double toLinear(double v) {
  v /= 255;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double fromLinear(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return 255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
}
Rgb simulated(Rgb c, const Matrix& m) {
  const double l[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
  double out[3];
  for (int i = 0; i < 3; ++i) out[i] = fromLinear(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
  return {out[0], out[1], out[2]};
}

// A way of seeing a face: how each pixel is turned into the values compared.
struct View {
  std::string name;
  const Matrix* deficiency;  // null: normal vision
  bool inGrey;               // grey values only, or all three channels
};

const std::vector<View>& views() {
  static const std::vector<View> all{
      {"grey", nullptr, true},
      {"deuteranopia", &kDeuteranopia, false},
      {"deuteranopia in grey", &kDeuteranopia, true},
      {"protanopia", &kProtanopia, false},
      {"protanopia in grey", &kProtanopia, true},
      {"tritanopia", &kTritanopia, false},
      {"tritanopia in grey", &kTritanopia, true},
  };
  return all;
}

using Thumbnail = std::vector<double>;

Thumbnail thumbnail(const tk::Image& face, const View& view) {
  const int w = face.width / kBlock, h = face.height / kBlock, channels = view.inGrey ? 1 : 3;
  Thumbnail t(static_cast<std::size_t>(w * h * channels), 0.0);
  for (int y = 0; y < h * kBlock; ++y)
    for (int x = 0; x < w * kBlock; ++x) {
      Rgb c = rgbOf(face.pixel(x, y));
      if (view.deficiency) c = simulated(c, *view.deficiency);
      const std::size_t cell = static_cast<std::size_t>((y / kBlock) * w + x / kBlock) * channels;
      if (view.inGrey) {
        t[cell] += grey(c);
      } else {
        t[cell] += c.r;
        t[cell + 1] += c.g;
        t[cell + 2] += c.b;
      }
    }
  for (double& v : t) v /= kBlock * kBlock;
  return t;
}

double rmsDistance(const Thumbnail& a, const Thumbnail& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / static_cast<double>(a.size()));
}

struct Pair {
  double distance;
  int first, second;  // picture numbers
};

std::vector<tk::Image> faces() {
  std::vector<tk::Image> all;
  for (int n = 1; n <= kFaces; ++n) all.push_back(decodeSlot("Rb" + std::to_string(n)));
  return all;
}

std::vector<Pair> pairsByDistance(const std::vector<tk::Image>& pictures, const View& view) {
  std::vector<Thumbnail> thumbs;
  for (const tk::Image& face : pictures) thumbs.push_back(thumbnail(face, view));
  std::vector<Pair> pairs;
  for (int i = 0; i < kFaces; ++i)
    for (int j = i + 1; j < kFaces; ++j) pairs.push_back({rmsDistance(thumbs[i], thumbs[j]), i + 1, j + 1});
  std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.distance < b.distance; });
  return pairs;
}

TEST(FaceDistinctness, EveryTwoFacesDifferInGreyAndUnderEachColourDeficiency) {
  const std::vector<tk::Image> pictures = faces();
  for (const View& view : views()) {
    SCOPED_TRACE(view.name);
    const std::vector<Pair> pairs = pairsByDistance(pictures, view);
    ASSERT_EQ(pairs.size(), 1225u);
    std::printf("%-22s median %.1f, closest:", view.name.c_str(), pairs[pairs.size() / 2].distance);
    for (std::size_t i = 0; i < 5; ++i)
      std::printf("  Rb%d/Rb%d %.1f", pairs[i].first, pairs[i].second, pairs[i].distance);
    std::printf("\n");
    for (const Pair& p : pairs) {
      if (p.distance >= kLeastDistance) break;
      ADD_FAILURE() << "Rb" << p.first << " and Rb" << p.second << " are only " << p.distance << " apart";
    }
  }
}

TEST(FaceDistinctness, TheMeasureSeesAShiftAndIgnoresNothingButTheShift) {
  // The same face moved 8 pixels is far from itself; a copy with one 4 x 4 block changed is
  // close: the distance follows what a player sees, not how the pixels are stored.
  const tk::Image face = decodeSlot("Rb1");
  tk::Image moved = face, touched = face;
  for (int y = 0; y < face.height; ++y)
    for (int x = 0; x < face.width; ++x)
      moved.frames[0].pixels[y * face.width + x] = face.pixel((x + 8) % face.width, y);
  for (int y = 60; y < 64; ++y)
    for (int x = 100; x < 104; ++x) touched.frames[0].pixels[y * face.width + x] = 0xFF000000u;
  const View grey = views()[0];
  EXPECT_GT(rmsDistance(thumbnail(face, grey), thumbnail(moved, grey)), kLeastDistance);
  EXPECT_LT(rmsDistance(thumbnail(face, grey), thumbnail(touched, grey)), 10);
  EXPECT_EQ(rmsDistance(thumbnail(face, grey), thumbnail(face, grey)), 0);
}

TEST(FaceDistinctness, DeficienciesMergeTheColoursTheyShould) {
  // Red and green run together without red or green cones, blue and green without blue cones;
  // each pair stays apart under the other deficiencies.
  auto apart = [](Rgb a, Rgb b, const Matrix* m) {
    const Rgb x = m ? simulated(a, *m) : a, y = m ? simulated(b, *m) : b;
    return std::hypot(x.r - y.r, x.g - y.g, x.b - y.b);
  };
  struct Case {
    Rgb a, b;
    const Matrix* deficiency;
    bool merged;
  };
  const Rgb red{200, 60, 40}, green{110, 120, 40}, blue{60, 140, 200}, seaGreen{60, 160, 120};
  const Case cases[] = {{red, green, &kDeuteranopia, true},      {red, green, &kProtanopia, true},
                        {red, green, &kTritanopia, false},       {blue, seaGreen, &kTritanopia, true},
                        {blue, seaGreen, &kDeuteranopia, false}, {blue, seaGreen, &kProtanopia, false}};
  for (const Case& c : cases) {
    const double seen = apart(c.a, c.b, c.deficiency), normal = apart(c.a, c.b, nullptr);
    if (c.merged) {
      EXPECT_LT(seen, 0.4 * normal);
    } else {
      EXPECT_GT(seen, 0.8 * normal);
    }
  }
  const Rgb white = simulated({255, 255, 255}, kTritanopia);
  EXPECT_NEAR(white.r + white.g + white.b, 765, 3);
}

// Hue families by HSV hue angle; faces with too little saturated colour are neutral.
struct Family {
  const char* name;
  double from, to;  // degrees
};
constexpr std::array<Family, 8> kFamilies{{{"red", 345, 15},
                                           {"orange and brown", 15, 42},
                                           {"yellow and gold", 42, 70},
                                           {"green", 70, 160},
                                           {"teal and cyan", 160, 200},
                                           {"blue", 200, 255},
                                           {"purple", 255, 290},
                                           {"pink", 290, 345}}};
constexpr const char* kNeutral = "neutral";

bool inFamily(double hue, const Family& f) {
  return f.from < f.to ? hue >= f.from && hue < f.to : hue >= f.from || hue < f.to;
}

// The family holding most of the face's saturated pixels; neutral when saturated pixels are
// less than 30% of what is drawn on the card (pixels unlike the bare card at the same height).
std::string familyOf(const tk::Image& face) {
  std::map<std::string, int> counts;
  int drawn = 0, saturated = 0;
  for (int y = 0; y < face.height; ++y) {
    const Rgb paper = rgbOf(face.pixel(2, y));
    for (int x = 0; x < face.width; ++x) {
      const Rgb c = rgbOf(face.pixel(x, y));
      if (std::max({std::abs(c.r - paper.r), std::abs(c.g - paper.g), std::abs(c.b - paper.b)}) <= 40) continue;
      ++drawn;
      const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
      if (hi < 0.3 * 255 || (hi - lo) / hi < 0.35) continue;
      ++saturated;
      double hue = hi == c.r   ? (c.g - c.b) / (hi - lo)
                   : hi == c.g ? 2 + (c.b - c.r) / (hi - lo)
                               : 4 + (c.r - c.g) / (hi - lo);
      hue = std::fmod(hue * 60 + 360, 360);
      for (const Family& f : kFamilies)
        if (inFamily(hue, f)) ++counts[f.name];
    }
  }
  if (saturated == 0 || saturated < 0.3 * drawn) return kNeutral;
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

TEST(FaceColours, SpreadOverAtLeastEightHueFamiliesWithAtMostEightFacesEach) {
  std::map<std::string, std::vector<int>> families;
  const std::vector<tk::Image> pictures = faces();
  for (int n = 1; n <= kFaces; ++n) families[familyOf(pictures[n - 1])].push_back(n);
  int hues = 0;
  for (const auto& [name, members] : families) {
    std::printf("%-17s %zu:", name.c_str(), members.size());
    for (int n : members) std::printf(" Rb%d", n);
    std::printf("\n");
    EXPECT_LE(members.size(), 8u) << name;
    if (name != kNeutral) ++hues;
  }
  EXPECT_GE(hues, 8);
}

TEST(FaceColours, FamiliesFollowTheColourDrawn) {
  // A bare card is neutral; a card with a patch of a colour belongs to that colour's family.
  tk::Image card = decodeSlot("Rb1");
  const std::uint32_t paper = card.pixel(2, 60);
  std::fill(card.frames[0].pixels.begin(), card.frames[0].pixels.end(), paper);
  EXPECT_EQ(familyOf(card), kNeutral);
  const std::vector<std::pair<std::uint32_t, std::string>> patches{{0xFFD02830, "red"},
                                                                   {0xFF9A5A2A, "orange and brown"},
                                                                   {0xFFF0C020, "yellow and gold"},
                                                                   {0xFF30A040, "green"},
                                                                   {0xFF20A0A0, "teal and cyan"},
                                                                   {0xFF3060D0, "blue"},
                                                                   {0xFF8040C0, "purple"},
                                                                   {0xFFF080B0, "pink"},
                                                                   {0xFF808080, kNeutral}};
  for (const auto& [colour, family] : patches) {
    tk::Image patched = card;
    for (int y = 30; y < 90; ++y)
      for (int x = 60; x < 140; ++x) patched.frames[0].pixels[y * card.width + x] = colour;
    EXPECT_EQ(familyOf(patched), family) << std::hex << colour;
  }
}

}  // namespace

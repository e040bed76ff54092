#pragma once
// The 50 card faces: each a symbol of its own shape in a colour of its own, so that faces are told
// apart at a glance by shape alone (for colour-blind players) as well as by colour.
#include <array>

#include "assets/art/Rgb.h"

namespace art {

struct FaceSymbol {
  char32_t codepoint;  // glyph in DejaVu Sans Bold
  const char* name;
  Rgb colour;
  float weight;  // extra stroke, in pixels, for glyphs drawn with thin lines
};

inline constexpr std::array<FaceSymbol, 50> kFaceSymbols{{
    {U'\u2605', "star", {232, 168, 0}, 0},
    {U'\u2665', "heart", {212, 28, 46}, 0},
    {U'\u263D', "moon", {52, 72, 168}, 1.5f},
    {U'\u2693', "anchor", {22, 58, 122}, 1},
    {U'\u26B7', "key", {176, 118, 16}, 2},
    {U'\u2660', "spade", {32, 32, 38}, 0},
    {U'\u2663', "club", {22, 122, 52}, 0},
    {U'\u2666', "diamond", {232, 84, 20}, 0},
    {U'\u2600', "sun", {240, 132, 0}, 1.5f},
    {U'\u2602', "umbrella", {122, 40, 164}, 1.5f},
    {U'\u266B', "notes", {72, 40, 152}, 0},
    {U'\u2708', "plane", {18, 130, 204}, 0},
    {U'\u26A1', "lightning", {226, 178, 0}, 3},
    {U'\u273F', "flower", {222, 58, 150}, 0},
    {U'\u2744', "snowflake", {0, 150, 204}, 0.5f},
    {U'\u262F', "yin and yang", {50, 50, 62}, 0},
    {U'\u262E', "peace", {0, 132, 122}, 0.5f},
    {U'\u265E', "knight", {122, 70, 28}, 0},
    {U'\u265C', "castle", {80, 90, 112}, 0},
    {U'\u265B', "crown", {204, 150, 0}, 0},
    {U'\u2699', "gear", {90, 100, 118}, 0},
    {U'\u2615', "cup", {112, 60, 30}, 1},
    {U'\u2691', "flag", {192, 20, 42}, 0},
    {U'\u2702', "scissors", {182, 30, 122}, 0.5f},
    {U'\u260E', "telephone", {202, 42, 40}, 0},
    {U'\u2709', "envelope", {40, 90, 182}, 0.5f},
    {U'\u2696', "scales", {150, 100, 40}, 1.5f},
    {U'\u2694', "swords", {70, 90, 122}, 1.5f},
    {U'\u2601', "cloud", {86, 150, 214}, 0},
    {U'\u267B', "recycling", {30, 142, 62}, 0},
    {U'\u269B', "atom", {112, 60, 192}, 1.5f},
    {U'\u2713', "tick", {40, 152, 40}, 0.5f},
    {U'\u2766', "floral heart", {226, 148, 0}, 0.5f},
    {U'\u269C', "lily", {62, 50, 152}, 0},
    {U'\u270C', "victory hand", {192, 110, 60}, 1},
    {U'\u2712', "pen nib", {30, 40, 82}, 0},
    {U'\u2668', "hot spring", {0, 122, 142}, 1.5f},
    {U'\u27A4', "arrowhead", {232, 100, 0}, 0},
    {U'\u2318', "loops", {60, 80, 122}, 0.5f},
    {U'\u26A0', "warning", {222, 140, 0}, 0.5f},
    {U'\u2692', "hammer and pick", {132, 80, 40}, 0},
    {U'\u2302', "house", {0, 140, 100}, 1},
    {U'\u2685', "die", {192, 30, 30}, 0.5f},
    {U'\u271A', "cross", {202, 30, 62}, 0},
    {U'\u2698', "flower on a stem", {152, 40, 172}, 1.5f},
    {U'\u2B22', "hexagon", {30, 100, 192}, 0},
    {U'\u25B2', "triangle", {52, 152, 52}, 0},
    {U'\u2625', "ankh", {222, 70, 40}, 1},
    {U'\u2622', "trefoil", {200, 160, 0}, 0},
    {U'\u2648', "ram", {150, 60, 50}, 1},
}};

}  // namespace art

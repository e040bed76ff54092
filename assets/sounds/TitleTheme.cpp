// The title theme: 80 beats a minute in A minor, eight bars that loop without a seam
// (notes that ring past the end sound again over the start).
#include "Pieces.h"
#include "Score.h"

namespace synth {
namespace {

constexpr Chord Am{45, {57, 60, 64}, 4}, F{41, {57, 60, 65}, 4}, C{48, {55, 60, 64}, 4}, G{43, {55, 59, 62}, 4};
constexpr Chord kChords[] = {Am, F, C, G, Am, F, C, G};

constexpr Step kTune[] = {{69, 1},   {72, 1},   {76, 2},                        // Am
                          {77, 1},   {76, 1},   {72, 2},                        // F
                          {76, 1},   {79, 1},   {84, 1.5}, {83, 0.5},           // C
                          {83, 2},   {79, 2},                                   // G
                          {81, 1},   {79, 0.5}, {76, 0.5}, {72, 1},   {76, 1},  // Am
                          {77, 1.5}, {76, 0.5}, {74, 1},   {72, 1},             // F
                          {76, 1},   {74, 1},   {72, 1},   {67, 1},             // C
                          {71, 2},   {74, 1},   {0, 1}};                        // G

constexpr Tempo kTempo{0.75};
constexpr int kRate = 22050;

}  // namespace

Channels titleTheme() {
  Track t(kRate, kTempo.at(32), true);
  playProgression(t, kTempo, 0, kChords, {.pad = 0.045, .bass = 0.16, .arpeggio = 0.06});
  playLine(t, bell, kTempo, 0, kTune, 0.22);
  playLine(t, pluck, kTempo, 0, kTune, 0.1, -12);
  return {t};
}

}  // namespace synth

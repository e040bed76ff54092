// The title theme: 80 beats a minute in A minor, eight bars that loop without a seam (notes
// that ring past the end sound again over the start). Stereo at 44.1 kHz: the bell tune in the
// middle with a glockenspiel above it on the left, the harp arpeggio on the right, and a soft
// ride, shaker and cymbal swells for air.
#include "Pieces.h"
#include "Score.h"
#include "StereoMix.h"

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
constexpr int kRate = 44100;
constexpr int kBeats = 32;

// A ride on every beat and a shaker on the off-beats; a cymbal swell opens each half.
void playAir(StereoMix& mix) {
  Track ride = mix.part(), shake = mix.part(), swells = mix.part();
  for (int beat = 0; beat < kBeats; ++beat) {
    cymbal(ride, {kTempo.at(beat), 1.0, 0.35, beat % 4 == 0 ? 0.3 : 0.18}, 900u + beat);
    shaker(shake, {kTempo.at(beat + 0.5), 0, 0.06, beat % 2 ? 0.16 : 0.11}, 300u + beat);
  }
  for (int beat : {0, 16}) cymbal(swells, {kTempo.at(beat), 0.8, 1.6, 0.55}, 77u + beat);
  mix.add(ride, 0.45);
  mix.add(shake, -0.4);
  mix.add(swells, -0.1, 1.0, 0.011);
}

}  // namespace

Channels titleTheme() {
  StereoMix mix(kRate, kTempo.at(kBeats), true);
  Track pads = mix.part(), bassLine = mix.part(), harp = mix.part();
  playProgression(pads, kTempo, 0, kChords, {.pad = 0.045});
  playProgression(bassLine, kTempo, 0, kChords, {.bass = 0.16});
  playProgression(harp, kTempo, 0, kChords, {.arpeggio = 0.06});
  mix.add(pads, 0, 1.0, 0.013);
  mix.add(bassLine, 0);
  mix.add(harp, 0.35);

  Track tune = mix.part(), low = mix.part(), sparkle = mix.part();
  playLine(tune, bell, kTempo, 0, kTune, 0.22);
  playLine(low, pluck, kTempo, 0, kTune, 0.1, -12);
  playLine(sparkle, glockenspiel, kTempo, 0, kTune, 0.06, 12);
  mix.add(tune, -0.1);
  mix.add(low, 0.2);
  mix.add(sparkle, -0.45);
  playAir(mix);
  return std::move(mix).channels();
}

}  // namespace synth

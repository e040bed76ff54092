// The in-game music: 100 beats a minute in C major, about 63 seconds.
// Intro (arpeggio and pad), A (piano tune over bass), B (bell tune, drums come in),
// A again with the bell doubling the tune, and a closing chord.
#include "Pieces.h"
#include "Score.h"

namespace synth {
namespace {

constexpr Chord C{36, {60, 64, 67}, 4}, Am{45, {57, 60, 64}, 4}, F{41, {57, 60, 65}, 4}, G{43, {55, 59, 62}, 4},
    Em{40, {55, 59, 64}, 4}, DmHalf{38, {57, 62, 65}, 2}, GHalf{43, {55, 59, 62}, 2};

constexpr Chord kIntro[] = {C, G};
constexpr Chord kPartA[] = {C, Am, F, G, C, Am, DmHalf, GHalf, C};
constexpr Chord kPartB[] = {F, G, Em, Am, F, G, Am, G};

constexpr Step kTuneA[] = {{64, 1}, {67, 1},   {72, 1.5}, {74, 0.5},           // C
                           {76, 2}, {74, 1},   {72, 1},                        // Am
                           {69, 1}, {72, 1},   {77, 1.5}, {76, 0.5},           // F
                           {74, 3}, {0, 1},                                    // G
                           {76, 1}, {74, 0.5}, {72, 0.5}, {67, 1},   {72, 1},  // C
                           {69, 1}, {72, 1},   {76, 1},   {74, 1},             // Am
                           {77, 1}, {76, 1},   {74, 1},   {71, 1},             // Dm G
                           {72, 3}, {0, 1}};                                   // C
constexpr Step kTuneB[] = {{72, 1}, {77, 1}, {81, 1.5}, {79, 0.5},             // F
                           {79, 2}, {77, 1}, {74, 1},                          // G
                           {76, 1}, {79, 1}, {83, 1.5}, {81, 0.5},             // Em
                           {81, 3}, {0, 1},                                    // Am
                           {81, 1}, {79, 1}, {77, 1},   {81, 1},               // F
                           {79, 1}, {77, 1}, {76, 1},   {74, 1},               // G
                           {72, 1}, {76, 1}, {81, 1},   {79, 1},               // Am
                           {74, 2}, {71, 1}, {74, 1}};                         // G

constexpr Tempo kTempo{0.6};
constexpr int kRate = 22050;

void closingChord(Track& t, double beat) {
  for (int midi : {48, 60, 64, 67}) pad(t, {kTempo.at(beat), frequencyOf(midi), kTempo.at(3), 0.05});
  bass(t, {kTempo.at(beat), frequencyOf(36), kTempo.at(3), 0.22});
  bell(t, {kTempo.at(beat), frequencyOf(84), kTempo.at(1), 0.14});
  electricPiano(t, {kTempo.at(beat), frequencyOf(72), kTempo.at(3), 0.22});
}

}  // namespace

Channels inGameMusic() {
  Track t(kRate, kTempo.at(104) + 0.8);
  double beat = playProgression(t, kTempo, 0, kIntro, {.pad = 0.035, .arpeggio = 0.07});

  // A: the piano tune over pad, bass and arpeggio.
  playProgression(t, kTempo, beat, kPartA, {.pad = 0.035, .bass = 0.2, .arpeggio = 0.05});
  playLine(t, electricPiano, kTempo, beat, kTuneA, 0.26);
  beat += 32;

  // B: the bell takes the tune, the drums come in.
  playProgression(t, kTempo, beat, kPartB, {.pad = 0.04, .bass = 0.22, .arpeggio = 0.06});
  playDrums(t, kTempo, beat, 8, 0.26, 0.05);
  playLine(t, bell, kTempo, beat, kTuneB, 0.2);
  playLine(t, electricPiano, kTempo, beat, kTuneB, 0.1, -12);
  beat += 32;

  // A again, the bell an octave above the piano; the last bar rests on C.
  playProgression(t, kTempo, beat, std::span(kPartA).first(8), {.pad = 0.04, .bass = 0.22, .arpeggio = 0.06});
  playDrums(t, kTempo, beat, 7, 0.26, 0.05);
  playLine(t, electricPiano, kTempo, beat, std::span(kTuneA).first(std::size(kTuneA) - 2), 0.26);
  playLine(t, bell, kTempo, beat, std::span(kTuneA).first(std::size(kTuneA) - 2), 0.08, 12);
  beat += 28;
  closingChord(t, beat);
  return {t};
}

}  // namespace synth

// The in-game music: 100 beats a minute in C major, about 63 seconds, stereo at 44.1 kHz.
// Intro (arpeggio, pad and shaker), A (piano tune over bass, a glockenspiel on the off-bars),
// B (bell tune; drums, hats and a ride come in, a crash opens it), A again with the bell
// doubling the tune, and a closing chord under a last crash.
#include "Pieces.h"
#include "Score.h"
#include "StereoMix.h"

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
constexpr int kRate = 44100;

void closingChord(Track& t, double beat) {
  for (int midi : {48, 60, 64, 67}) pad(t, {kTempo.at(beat), frequencyOf(midi), kTempo.at(3), 0.05});
  bass(t, {kTempo.at(beat), frequencyOf(36), kTempo.at(3), 0.22});
  bell(t, {kTempo.at(beat), frequencyOf(84), kTempo.at(1), 0.14});
  electricPiano(t, {kTempo.at(beat), frequencyOf(72), kTempo.at(3), 0.22});
}

// A ride on every beat of `bars` bars, a little louder on 1 and 3.
void playRide(Track& t, double startBeat, int bars, double level) {
  for (int b = 0; b < 4 * bars; ++b)
    cymbal(t, {kTempo.at(startBeat + b), 1.0, 0.3, level * (b % 2 == 0 ? 1.0 : 0.7)}, 500u + b);
}

// A shaker on every off-beat of `bars` bars.
void playShaker(Track& t, double startBeat, int bars, double level) {
  for (int b = 0; b < 4 * bars; ++b) shaker(t, {kTempo.at(startBeat + b + 0.5), 0, 0.05, level}, 700u + b);
}

}  // namespace

Channels inGameMusic() {
  StereoMix mix(kRate, kTempo.at(104) + 1.6);
  Track pads = mix.part(), low = mix.part(), harp = mix.part(), drums = mix.part();
  Track piano = mix.part(), bells = mix.part(), glock = mix.part(), ride = mix.part(), shake = mix.part(),
        crashes = mix.part();
  double beat = playProgression(harp, kTempo, 0, kIntro, {.arpeggio = 0.07});
  playProgression(pads, kTempo, 0, kIntro, {.pad = 0.035});
  playShaker(shake, 0, 2, 0.18);

  // A: the piano tune over pad, bass and arpeggio; the glockenspiel answers in bars 4 and 8.
  playProgression(pads, kTempo, beat, kPartA, {.pad = 0.035});
  playProgression(low, kTempo, beat, kPartA, {.bass = 0.2});
  playProgression(harp, kTempo, beat, kPartA, {.arpeggio = 0.05});
  playLine(piano, electricPiano, kTempo, beat, kTuneA, 0.26);
  playLine(glock, glockenspiel, kTempo, beat + 12, std::span(kTuneA).subspan(0, 4), 0.07, 12);
  playLine(glock, glockenspiel, kTempo, beat + 28, std::span(kTuneA).subspan(13, 3), 0.07, 12);
  playShaker(shake, beat, 8, 0.16);
  beat += 32;

  // B: the bell takes the tune; drums, hats and the ride come in, a crash opens it.
  cymbal(crashes, {kTempo.at(beat), 0.8, 1.8, 0.34}, 11u);
  playProgression(pads, kTempo, beat, kPartB, {.pad = 0.04});
  playProgression(low, kTempo, beat, kPartB, {.bass = 0.22});
  playProgression(harp, kTempo, beat, kPartB, {.arpeggio = 0.06});
  playDrums(drums, kTempo, beat, 8, 0.26, 0.05);
  playRide(ride, beat, 8, 0.3);
  playLine(bells, bell, kTempo, beat, kTuneB, 0.2);
  playLine(piano, electricPiano, kTempo, beat, kTuneB, 0.1, -12);
  beat += 32;

  // A again, the bell an octave above the piano; the last bar rests on C.
  cymbal(crashes, {kTempo.at(beat), 0.8, 1.8, 0.3}, 12u);
  playProgression(pads, kTempo, beat, std::span(kPartA).first(8), {.pad = 0.04});
  playProgression(low, kTempo, beat, std::span(kPartA).first(8), {.bass = 0.22});
  playProgression(harp, kTempo, beat, std::span(kPartA).first(8), {.arpeggio = 0.06});
  playDrums(drums, kTempo, beat, 7, 0.26, 0.05);
  playShaker(shake, beat, 7, 0.14);
  playLine(piano, electricPiano, kTempo, beat, std::span(kTuneA).first(std::size(kTuneA) - 2), 0.26);
  playLine(bells, bell, kTempo, beat, std::span(kTuneA).first(std::size(kTuneA) - 2), 0.08, 12);
  beat += 28;
  closingChord(piano, beat);
  cymbal(crashes, {kTempo.at(beat), 0.8, 2.0, 0.28}, 13u);

  mix.add(pads, 0, 1.0, 0.013);
  mix.add(low, 0);
  mix.add(harp, 0.35);
  mix.add(drums, 0);
  mix.add(piano, -0.12);
  mix.add(bells, 0.15);
  mix.add(glock, -0.5);
  mix.add(ride, 0.45);
  mix.add(shake, -0.4);
  mix.add(crashes, -0.2, 1.0, 0.009);
  return std::move(mix).channels();
}

}  // namespace synth

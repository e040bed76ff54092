/*
 * Places notes, chords and drum hits into a track by mixing them at times counted in beats.
 * Pitched notes go through one helper that turns beats into seconds and a MIDI number into a
 * frequency. Lines and progressions advance a running beat and return it, so a caller can start
 * the next passage where the last one ended.
 */
#include "Score.h"

namespace synth {
namespace {

void note(Track& track, Instrument instrument, const Tempo& tempo, double beat, int midi, double beats,
          double amplitude) {
  instrument(track, {tempo.at(beat), frequencyOf(midi), tempo.at(beats), amplitude});
}

// Root, root again on the "and" of 2, the fifth, the octave; a half bar takes root and fifth.
void bassPattern(Track& track, const Tempo& tempo, double beat, const Chord& chord, double level) {
  // The last note ends at beat 3.9 here and at 1.9 in the short pattern, so a chord held longer
  // leaves the bass silent until the next one.
  if (chord.beats >= 4) {
    note(track, bass, tempo, beat, chord.root, 1.4, level);
    note(track, bass, tempo, beat + 1.5, chord.root, 0.45, level * 0.8);
    note(track, bass, tempo, beat + 2, chord.root + 7, 0.9, level * 0.9);
    note(track, bass, tempo, beat + 3, chord.root + 12, 0.9, level * 0.85);
  } else {
    note(track, bass, tempo, beat, chord.root, 0.9, level);
    note(track, bass, tempo, beat + 1, chord.root + 7, 0.9, level * 0.9);
  }
}

// Eighth notes walking up and down the chord, the top an octave above its root.
void arpeggio(Track& track, const Tempo& tempo, double beat, const Chord& chord, double level) {
  const int tones[4] = {chord.voicing[0], chord.voicing[1], chord.voicing[2], chord.voicing[0] + 12};
  const int order[8] = {0, 1, 2, 3, 1, 2, 3, 2};
  // Two notes fall on each beat: a 4-beat chord gets 8, one pass through the order, and a longer
  // one starts the order again.
  for (int i = 0; i < static_cast<int>(chord.beats * 2); ++i)
    note(track, pluck, tempo, beat + i * 0.5, tones[order[i % 8]] + 12, 0.45, level * (i % 2 == 0 ? 1.0 : 0.75));
}

}  // namespace

double playLine(Track& track, Instrument instrument, const Tempo& tempo, double startBeat, std::span<const Step> steps,
                double amplitude, int transpose) {
  double beat = startBeat;
  for (const Step& step : steps) {
    // The rest test uses the untransposed number, so a transposed rest stays silent. Sounding 92%
    // of a step parts repeated notes, while the beat still moves by the full step.
    if (step.midi != 0) note(track, instrument, tempo, beat, step.midi + transpose, step.beats * 0.92, amplitude);
    beat += step.beats;
  }
  return beat;
}

double playProgression(Track& track, const Tempo& tempo, double startBeat, std::span<const Chord> chords,
                       const Backing& levels) {
  double beat = startBeat;
  for (const Chord& chord : chords) {
    if (levels.pad > 0)
      for (int midi : chord.voicing) note(track, pad, tempo, beat, midi, chord.beats, levels.pad);
    if (levels.bass > 0) bassPattern(track, tempo, beat, chord, levels.bass);
    if (levels.arpeggio > 0) arpeggio(track, tempo, beat, chord, levels.arpeggio);
    beat += chord.beats;
  }
  return beat;
}

void playDrums(Track& track, const Tempo& tempo, double startBeat, int bars, double kickLevel, double hatLevel) {
  for (int bar = 0; bar < bars; ++bar) {
    const double b = startBeat + 4.0 * bar;
    for (double k : {0.0, 2.0}) kick(track, {tempo.at(b + k), 0, 0.35, kickLevel});
    // The last argument differs for every hat, 1234 to 1237 in bar 0 and 1241 to 1244 in bar 1,
    // yet repeats from run to run.
    for (int h = 0; h < 4; ++h)
      hat(track, {tempo.at(b + h + 0.5), 0, 0.08, hatLevel * (h % 2 == 1 ? 1.0 : 0.7)}, 1234u + 7u * bar + h);
  }
}

}  // namespace synth

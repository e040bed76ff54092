#pragma once
// Writing music in beats: a tempo, lines of notes played one after another, and chords.
#include <span>
#include <vector>

#include "Instruments.h"

namespace synth {

using Instrument = void (*)(Track&, const NoteSpec&);

struct Tempo {
  double secondsPerBeat;
  double at(double beat) const { return beat * secondsPerBeat; }
};

// One step of a line: a MIDI note (0 = rest) held for some beats.
struct Step {
  int midi;
  double beats;
};

// A chord held for some beats: its bass root and three voiced notes.
struct Chord {
  int root;
  int voicing[3];
  double beats;
};

// Plays the steps one after another from `startBeat`; returns the beat after the last step.
double playLine(Track& track, Instrument instrument, const Tempo& tempo, double startBeat, std::span<const Step> steps,
                double amplitude, int transpose = 0);

// Pad chords, bass pattern and arpeggio over a progression, each at its own level (0 leaves it out).
struct Backing {
  double pad = 0, bass = 0, arpeggio = 0;
};
double playProgression(Track& track, const Tempo& tempo, double startBeat, std::span<const Chord> chords,
                       const Backing& levels);

// A soft kick on beats 1 and 3 and a hat on every off-beat, for `bars` bars of four beats.
void playDrums(Track& track, const Tempo& tempo, double startBeat, int bars, double kickLevel, double hatLevel);

}  // namespace synth

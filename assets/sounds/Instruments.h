#pragma once
// The instruments of the music and effects: each adds one note to a track.
// start and length in seconds, frequency in Hz, amplitude linear.
#include "Track.h"

namespace synth {

struct NoteSpec {
  double start;
  double frequency;
  double length;
  double amplitude;
};

double frequencyOf(int midiNote);

// Two-operator FM with a 1:1 ratio and a falling index: a soft electric piano.
void electricPiano(Track& track, const NoteSpec& note);
// FM with an inharmonic 3.5 ratio: a bell or music box.
void bell(Track& track, const NoteSpec& note);
// Harmonics whose upper partials die first: a harp-like pluck.
void pluck(Track& track, const NoteSpec& note);
// Detuned sine pairs with a slow swell: a warm pad.
void pad(Track& track, const NoteSpec& note);
// Sine with a little second and third harmonic: a round bass.
void bass(Track& track, const NoteSpec& note);
// A sine that falls in pitch: a soft kick (frequency unused).
void kick(Track& track, const NoteSpec& note);
// Differentiated noise with a very short decay: a closed hi-hat (frequency unused).
void hat(Track& track, const NoteSpec& note, unsigned seed);
// Bar-like partials (1, 2.76, 5.4, 8.93) with the upper ones dying first: a glockenspiel.
void glockenspiel(Track& track, const NoteSpec& note);
// Many inharmonic partials from 3 to 17 kHz over high-passed noise, ringing for the note's
// length: a cymbal. `frequency` tilts the shimmer (a ride near 1, a crash near 0.8).
void cymbal(Track& track, const NoteSpec& note, unsigned seed);
// A short burst of band-passed noise around 6 kHz: a shaker (frequency unused).
void shaker(Track& track, const NoteSpec& note, unsigned seed);

}  // namespace synth

#pragma once
// The four operations the game requests on a sound, addressed by its number in the library.

namespace snd {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays once from the current position; a playing sound goes on, one that ran to its end restarts.
  virtual void play(int sound) = 0;
  // Always restarts from the beginning.
  virtual void replay(int sound) = 0;
  // Plays from the current position, repeating without end.
  virtual void playLooped(int sound) = 0;
  // Stops; the position stays where it is.
  virtual void stop(int sound) = 0;
};

}  // namespace snd

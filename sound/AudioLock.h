#pragma once
// The lock that keeps the user-interface thread and the audio device's mixing apart.
// The device implements it with its own lock; offline rendering needs none.
// It is BasicLockable, so std::lock_guard<AudioLock> works.

namespace snd {

class AudioLock {
 public:
  virtual ~AudioLock() = default;
  virtual void lock() = 0;
  virtual void unlock() = 0;
};

}  // namespace snd

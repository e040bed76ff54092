#include "sound/Voice.h"

#include <algorithm>

namespace snd {

void Voice::play() {
  if (!playing()) state_ = State::Once;
}

void Voice::replay() {
  position_ = 0;
  state_ = State::Once;
}

void Voice::playLooped() { state_ = State::Looping; }

void Voice::mixInto(std::span<std::int32_t> mix) {
  const std::size_t length = frameCount();
  if (length == 0) state_ = State::Stopped;
  const std::size_t frames = mix.size() / 2;
  std::size_t frame = 0;
  while (playing() && frame < frames) {
    const std::size_t run = std::min(frames - frame, length - position_);
    const std::int16_t* from = samples_.data() + 2 * position_;
    std::int32_t* to = mix.data() + 2 * frame;
    for (std::size_t i = 0; i < 2 * run; ++i) to[i] += from[i];
    position_ += run;
    frame += run;
    if (position_ == length) {
      position_ = 0;
      if (state_ == State::Once) state_ = State::Stopped;
    }
  }
}

}  // namespace snd

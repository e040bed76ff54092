// Parses arbitrary bytes as a library and attaches it to a player, then renders a little of
// every voice: conversion and mixing must survive any format the reader lets through.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "sound/SoundLibrary.h"
#include "sound/VoicePlayer.h"

namespace {

class NoLock final : public snd::AudioLock {
 public:
  void lock() override {}
  void unlock() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NoLock lock;
  snd::VoicePlayer player(lock);
  snd::SoundLibrary library;
  try {
    library.loadFromBytes(std::span(data, size));
    player.attach(library);
  } catch (const std::runtime_error&) {
    return 0;
  }
  std::vector<std::int16_t> out(2 * 256);
  for (std::size_t sound = 0; sound < player.voiceCount(); ++sound) player.playLooped(static_cast<int>(sound));
  player.mix(out);
  return 0;
}

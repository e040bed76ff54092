#include "platform/audio/SdlAudioDevice.h"

#include <cstring>
#include <mutex>
#include <span>

#include "sound/DeviceFormat.h"

namespace plat {

SdlAudioDevice::SdlAudioDevice(std::ostream& diagnostics) { open(diagnostics); }

void SdlAudioDevice::open(std::ostream& diagnostics) {
  if (subsystem_.ok()) {
    SDL_AudioSpec wanted{};
    wanted.freq = snd::kDeviceRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = snd::kDeviceChannels;
    wanted.samples = kRequestedBufferFrames;
    wanted.callback = &SdlAudioDevice::render;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts if the hardware differs, so the callback always gets this format.
    device_ = SdlAudioDeviceId(SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0));
    if (device_) bufferFrames_ = obtained.samples;
  }
  if (!device_) diagnostics << "Zandrevo: no audio device (" << SDL_GetError() << "), playing without sound\n";
}

void SdlAudioDevice::lock() {
  if (device_) SDL_LockAudioDevice(device_.get());
}

void SdlAudioDevice::unlock() {
  if (device_) SDL_UnlockAudioDevice(device_.get());
}

void SdlAudioDevice::start(snd::VoicePlayer& player) {
  if (!device_) return;
  {
    std::lock_guard<SdlAudioDevice> guard(*this);
    player_ = &player;
  }
  SDL_PauseAudioDevice(device_.get(), 0);
}

void SdlAudioDevice::stop() {
  if (!device_) return;
  SDL_PauseAudioDevice(device_.get(), 1);
  std::lock_guard<SdlAudioDevice> guard(*this);
  player_ = nullptr;
}

// Runs on SDL's audio thread with the device lock held.
void SdlAudioDevice::render(void* self, Uint8* stream, int bytes) {
  const auto* device = static_cast<SdlAudioDevice*>(self);
  if (device->player_ == nullptr) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  device->player_->mix(std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2));
}

}  // namespace plat

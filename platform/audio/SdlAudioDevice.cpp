#include "platform/audio/SdlAudioDevice.h"

#include <cstring>
#include <span>

#include "sound/DeviceFormat.h"

namespace plat {

SdlAudioDevice::SdlAudioDevice(std::ostream& diagnostics, SilentCallback silent) : silent_(silent) {
  open(diagnostics);
}

// Closing the device takes SDL's lock, which a waiting callback holds.
SdlAudioDevice::~SdlAudioDevice() { releaseCallback(); }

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

void SdlAudioDevice::lock() { mutex_.lock(); }

void SdlAudioDevice::unlock() {
  const bool wake = !holdsRequests_ && callbackWaits_ && soundPlays();
  mutex_.unlock();
  if (wake) soundRequested_.notify_one();
}

void SdlAudioDevice::holdRequestsUntilDelivered() {
  std::lock_guard<std::mutex> guard(mutex_);
  holdsRequests_ = true;
}

void SdlAudioDevice::deliverRequests() {
  bool wake = false;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    wake = callbackWaits_ && soundPlays();
  }
  if (wake) soundRequested_.notify_one();
}

// Unpausing takes SDL's lock too, so a callback still running from an earlier start is released first.
void SdlAudioDevice::start(snd::VoicePlayer& player) {
  if (!device_) return;
  releaseCallback();
  SDL_PauseAudioDevice(device_.get(), 0);
  std::lock_guard<std::mutex> guard(mutex_);
  player_ = &player;
  released_ = false;
}

// Once SDL_PauseAudioDevice returns, the callback has returned and is not called again.
void SdlAudioDevice::stop() {
  if (!device_) return;
  releaseCallback();
  SDL_PauseAudioDevice(device_.get(), 1);
  std::lock_guard<std::mutex> guard(mutex_);
  player_ = nullptr;
}

bool SdlAudioDevice::soundPlays() const { return player_ != nullptr && player_->playing(); }

void SdlAudioDevice::releaseCallback() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    released_ = true;
  }
  soundRequested_.notify_one();
}

void SdlAudioDevice::waitForSound(std::unique_lock<std::mutex>& held) {
  if (released_ || soundPlays() || silent_ == SilentCallback::ReturnsSilence) return;
  callbackWaits_ = true;
  soundRequested_.wait(held, [this] { return released_ || soundPlays(); });
  callbackWaits_ = false;
}

// Runs on SDL's audio thread, under SDL's device lock.
void SdlAudioDevice::render(void* self, Uint8* stream, int bytes) {
  auto& device = *static_cast<SdlAudioDevice*>(self);
  std::unique_lock<std::mutex> held(device.mutex_);
  device.waitForSound(held);
  if (device.player_ == nullptr || device.released_) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  device.player_->mix(std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2));
}

}  // namespace plat

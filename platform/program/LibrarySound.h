#pragma once
// The sound library and the player of the real program. The audio device opens with the main
// window, when its handlers first ask for the player. A library missing from the current folder
// is read from the program's own folder.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/SoundComponents.h"
#include "platform/audio/SoundOutput.h"
#include "sound/SoundLibrary.h"

namespace plat {

class LibrarySound final : public app::SoundComponents {
 public:
  // A "snd.sdl" missing from the working folder is read from `programFolder` when one is given.
  explicit LibrarySound(SilentCallback silent = SilentCallback::Waits, std::filesystem::path programFolder = {})
      : silent_(silent), programFolder_(std::move(programFolder)) {}
  void LoadFromFile(const std::string& fileName) override { library_.loadFromFile(fileName, programFolder_); }
  // The voices share the library's sounds; the library keeps them so that the next load takes
  // over the sounds that did not change instead of holding them twice.
  void AttachLibrary() override { output().player().attach(library_); }
  snd::SoundPlayer& player() override { return output().player(); }
  // The requests the handlers made reach the audio device together.
  void deliverRequests() {
    if (output_) output_->deliverRequests();
  }
  // Whether a voice plays; none does before the device opens.
  bool sounding() { return output_ && output_->sounding(); }

 private:
  plat::SoundOutput& output() {
    if (!output_) {
      output_.emplace(std::cerr, silent_);
      output_->holdRequestsUntilDelivered();
    }
    return *output_;
  }
  SilentCallback silent_;
  std::filesystem::path programFolder_;
  snd::SoundLibrary library_;
  std::optional<plat::SoundOutput> output_;
};

}  // namespace plat

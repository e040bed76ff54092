#pragma once
// The sound library and the player of the real program. The audio device opens with the main
// window, when its handlers first ask for the player.
#include <memory>
#include <optional>

#include "app/SoundComponents.h"
#include "platform/audio/SoundOutput.h"
#include "sound/SoundLibrary.h"

namespace plat {

class LibrarySound final : public app::SoundComponents {
 public:
  void LoadFromFile(const std::string& fileName) override { library_.loadFromFile(fileName); }
  // The player keeps its own copy of every sound, so the file's contents are let go after attaching.
  void AttachLibrary() override {
    snd::SoundLibrary attached = std::move(library_);
    library_ = snd::SoundLibrary();
    output().player().attach(attached);
  }
  snd::SoundPlayer& player() override { return output().player(); }

 private:
  plat::SoundOutput& output() {
    if (!output_) output_.emplace();
    return *output_;
  }
  snd::SoundLibrary library_;
  std::optional<plat::SoundOutput> output_;
};

}  // namespace plat

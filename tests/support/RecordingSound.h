#pragma once
// Sound components for tests: every request is recorded, nothing is played.
#include <string>
#include <vector>

#include "app/SoundComponents.h"

namespace testing_support {

struct SoundRequest {
  std::string op;  // "Play", "Replay", "PlayLooped", "Stop", "Load", "Attach"
  int sound = -1;
  friend bool operator==(const SoundRequest&, const SoundRequest&) = default;
};

class RecordingSound final : public app::SoundComponents, public snd::SoundPlayer {
 public:
  void LoadFromFile(const std::string& fileName) override {
    requests.push_back({"Load", -1});
    loadedFiles.push_back(fileName);
    if (failLoad) throw std::runtime_error("Cannot open file " + fileName);
  }
  void AttachLibrary() override { requests.push_back({"Attach", -1}); }
  snd::SoundPlayer& player() override { return *this; }

  void play(int n) override { requests.push_back({"Play", n}); }
  void replay(int n) override { requests.push_back({"Replay", n}); }
  void playLooped(int n) override { requests.push_back({"PlayLooped", n}); }
  void stop(int n) override { requests.push_back({"Stop", n}); }

  // The requests since the last call, forgotten afterwards.
  std::vector<SoundRequest> take() {
    std::vector<SoundRequest> out;
    out.swap(requests);
    return out;
  }

  std::vector<SoundRequest> requests;
  std::vector<std::string> loadedFiles;
  bool failLoad = false;
};

}  // namespace testing_support

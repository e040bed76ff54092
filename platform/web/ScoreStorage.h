#pragma once
// The high-score folder in the browser's storage: the page mounts it from IndexedDB before the
// game starts; after a frame in which the high-score file changed, the folder is written back
// there. The write finishes after the frame; a reload waits for it (the page holds the storage
// until it is done).
#include <filesystem>

namespace plat {

class ScoreStorage {
 public:
  explicit ScoreStorage(std::filesystem::path folder);
  void saveWhenChanged();

 private:
  std::filesystem::file_time_type lastWrite() const;

  std::filesystem::path file_;
  std::filesystem::file_time_type seen_;
};

}  // namespace plat

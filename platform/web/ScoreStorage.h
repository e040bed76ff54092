#pragma once
// The high-score folder in the browser's storage: the page mounts it from IndexedDB before the
// game starts; after a frame in which the high-score file changed, the page stores it under a
// lock that every tab of the game takes: it reads the list the storage holds now (other tabs
// may have stored theirs), has the game save again, which enters this run's results into that
// list, and writes the folder back. This finishes after the frame; a reload waits for the lock.
#include <filesystem>

namespace plat {

class ScoreStorage {
 public:
  explicit ScoreStorage(std::filesystem::path folder);
  void saveWhenChanged();
  // The game saved again, entering its results into the list the storage held: nothing more to store.
  void savedAgain() { seen_ = lastWrite(); }

 private:
  std::filesystem::file_time_type lastWrite() const;

  std::filesystem::path file_;
  std::filesystem::file_time_type seen_;
};

}  // namespace plat

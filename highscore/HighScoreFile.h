#pragma once
// "zandrevo.qwe" in the game's folder. Loading looks at no more than the start of a regular file
// and never fails: anything else gives nothing, and the caller keeps its default list.
// Saving writes "zandrevo.$$$" completely, puts it on the disk, then renames it over the file
// the name stands for (through its symbolic links), so that at every moment one complete list is
// there; the folder is locked meanwhile, so that two games saving at once never mix their lists,
// and the new file keeps the old one's permission bits. A file that was found to hold no list is
// first kept aside, whole, as "zandrevo.qwe.damaged" (or a numbered name when that is taken).
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "highscore/FileSystem.h"
#include "highscore/HighScoreFileFormat.h"
#include "highscore/SystemFileSystem.h"

namespace highscore {

inline constexpr const char* fileName = "zandrevo.qwe";
inline constexpr const char* tempFileName = "zandrevo.$$$";
inline constexpr const char* damagedFileName = "zandrevo.qwe.damaged";

class HighScoreFile {
 public:
  explicit HighScoreFile(std::filesystem::path dir, std::unique_ptr<FileSystem> files = systemFileSystem(),
                         std::ostream& diagnostics = std::cerr)
      : dir_(std::move(dir)), files_(std::move(files)), diagnostics_(diagnostics) {}

  // The list the file holds; nothing when there is no regular file that can be read, or when it
  // holds no list, which the next save then keeps aside.
  std::optional<StoredList> load();

  // Throws std::runtime_error, with the system's reason, when "zandrevo.$$$" cannot be created or
  // written or a damaged file cannot be kept aside; the old file is then untouched. A failed
  // rename leaves the old file and the new contents in "zandrevo.$$$" and is not reported.
  void save(const StoredList& list);

 private:
  void writeTemporary(const std::filesystem::path& temp, const std::string& bytes,
                      std::optional<std::filesystem::perms> permissions);
  void keepDamagedFileAside(const std::filesystem::path& file);

  std::filesystem::path dir_;
  std::unique_ptr<FileSystem> files_;
  std::ostream& diagnostics_;
  std::optional<FileIdentity> damaged_;  // the file that held no list when it was loaded
};

// The list of the file in `dir`, read as the game reads it at start-up.
std::optional<StoredList> loadHighScoreFile(const std::filesystem::path& dir);

}  // namespace highscore

#pragma once
// "zandrevo.qwe" in the game's folder. Loading looks at no more than the start of a regular file
// and never fails: anything else gives nothing, and the caller keeps its default list.
//
// Saving works on the file as it is at that moment, under the folder's lock, so that two games
// sharing the folder keep each other's results: it reads the file again and enters this game's
// results into the list it holds. A file that is there but holds no list, or cannot be read, is
// first kept aside, whole, under a name of its own ("zandrevo.qwe.damaged", or numbered when
// that is taken), so no save ever writes over names it did not read. The new list is written to
// "zandrevo.$$$" (where the folder cannot be locked, "zandrevo.$$$.1" or the next free number)
// completely, put on the disk, and renamed over the file the name stands for (through its
// symbolic links), so that at every moment one complete list is there. The new file keeps the
// old one's permission bits, with reading and writing for its owner added.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>

#include "highscore/FileSystem.h"
#include "highscore/HighScoreFileFormat.h"
#include "highscore/ResultEntry.h"
#include "highscore/SystemFileSystem.h"

namespace highscore {

inline constexpr const char* fileName = "zandrevo.qwe";
inline constexpr const char* tempFileName = "zandrevo.$$$";
inline constexpr const char* damagedSuffix = ".damaged";

class HighScoreFile {
 public:
  explicit HighScoreFile(std::filesystem::path dir, std::unique_ptr<FileSystem> files = systemFileSystem(),
                         std::ostream& diagnostics = std::cerr)
      : dir_(std::move(dir)), files_(std::move(files)), diagnostics_(diagnostics) {}

  // The list the file holds; nothing when there is no regular file that can be read, or when it
  // holds no list.
  std::optional<StoredList> load();

  // `list` is the list the game holds and `entered` every result this run has entered (`list`
  // holds them already, unless better ones pushed them out). Where the file holds a list now,
  // `list` becomes that list with `entered` entered into it; that is what is written, and what
  // the game shows from now on, also when a later step fails.
  //
  // Throws std::runtime_error with the system's reason when a step fails. Up to the final rename
  // the file is untouched and no temporary file is left; a failed rename leaves the new list in
  // the temporary file.
  void save(StoredList& list, std::span<const NamedResult> entered);

 private:
  struct Temporary {
    std::filesystem::path path;
    std::unique_ptr<OutputFile> file;
  };
  Temporary createTemporary(const std::filesystem::path& folder, bool locked,
                            std::optional<std::filesystem::perms> permissions);
  void write(Temporary& temp, const std::string& bytes);
  void keepAside(const std::filesystem::path& file, const std::string& why);

  std::filesystem::path dir_;
  std::unique_ptr<FileSystem> files_;
  std::ostream& diagnostics_;
};

// The list of the file in `dir`, read as the game reads it at start-up.
std::optional<StoredList> loadHighScoreFile(const std::filesystem::path& dir);

}  // namespace highscore

#pragma once
// The system's own files, with one step of a save made to fail or to end the process: the way
// to see what a save leaves on disk when the disk fills, a write fails, or the game is killed.
#include <csignal>
#include <memory>
#include <string_view>
#include <system_error>

#include "highscore/FileSystem.h"
#include "highscore/PosixFileSystem.h"

namespace testing_support {

// None: no step fails.
enum class SaveStep { Read, Lock, Remove, Create, Write, Sync, Close, KeepAside, Rename, SyncFolder, None };

inline const char* stepName(SaveStep s) {
  static constexpr const char* names[] = {"read",  "lock",       "remove", "create",      "write", "sync",
                                          "close", "keep aside", "rename", "sync folder", "none"};
  return names[static_cast<int>(s)];
}

struct Fault {
  SaveStep step = SaveStep::Create;
  std::errc error{};         // reported by the step instead of doing it; at Lock there is no lock
  bool halfWritten = false;  // at Write: half of the bytes reach the file first
  bool kill = false;         // the process dies at the step (after the half write, if any)
  bool once = false;         // only the first time the step comes
};

class FaultyFileSystem final : public highscore::FileSystem {
 public:
  explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

  highscore::FileRead read(const std::filesystem::path& file, std::size_t limit) override {
    highscore::FileRead found = real_.read(file, limit);
    if (!hit(SaveStep::Read)) return found;
    return {highscore::FileRead::State::Unreadable, {}, found.permissions, error()};
  }
  std::filesystem::path saveTarget(const std::filesystem::path& file) override { return real_.saveTarget(file); }
  std::unique_ptr<highscore::FolderLock> lockFolder(const std::filesystem::path& folder) override {
    return hit(SaveStep::Lock) ? nullptr : real_.lockFolder(folder);
  }
  std::error_code removeEntry(const std::filesystem::path& file) override {
    return hit(SaveStep::Remove) ? error() : real_.removeEntry(file);
  }
  std::unique_ptr<highscore::OutputFile> create(const std::filesystem::path& file,
                                                std::optional<std::filesystem::perms> permissions,
                                                std::error_code& e) override {
    if (hit(SaveStep::Create)) {
      e = error();
      return nullptr;
    }
    auto real = real_.create(file, permissions, e);
    return real ? std::make_unique<File>(std::move(real), *this) : nullptr;
  }
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return hit(SaveStep::Rename) ? error() : real_.rename(from, to);
  }
  std::error_code moveAside(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return hit(SaveStep::KeepAside) ? error() : real_.moveAside(from, to);
  }
  std::error_code syncFolder(const std::filesystem::path& folder) override {
    return hit(SaveStep::SyncFolder) ? error() : real_.syncFolder(folder);
  }

 private:
  class File final : public highscore::OutputFile {
   public:
    File(std::unique_ptr<highscore::OutputFile> real, FaultyFileSystem& fs) : real_(std::move(real)), fs_(fs) {}
    std::error_code write(std::string_view bytes) override {
      if (fs_.fault_.step == SaveStep::Write && fs_.fault_.halfWritten) real_->write(bytes.substr(0, bytes.size() / 2));
      return fs_.hit(SaveStep::Write) ? fs_.error() : real_->write(bytes);
    }
    std::error_code sync() override { return fs_.hit(SaveStep::Sync) ? fs_.error() : real_->sync(); }
    std::error_code close() override { return fs_.hit(SaveStep::Close) ? fs_.error() : real_->close(); }

   private:
    std::unique_ptr<highscore::OutputFile> real_;
    FaultyFileSystem& fs_;
  };

  std::error_code error() const { return std::make_error_code(fault_.error); }

  // Whether the step is the one that fails now; a killing fault ends the process here.
  bool hit(SaveStep step) {
    if (step != fault_.step || (fault_.once && spent_)) return false;
    spent_ = true;
    if (fault_.kill) std::raise(SIGKILL);
    return true;
  }

  Fault fault_;
  bool spent_ = false;
  highscore::PosixFileSystem real_;
};

}  // namespace testing_support

#pragma once
// The system's own files, with one step of a save made to fail or to end the process: the way
// to see what a save leaves on disk when the disk fills, a write fails, or the game is killed.
#include <csignal>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>

#include "highscore/FileSystem.h"
#include "highscore/PosixFileSystem.h"

namespace testing_support {

enum class SaveStep { Create, Write, Sync, Close, KeepAside, Rename, SyncFolder };

inline const char* stepName(SaveStep s) {
  static constexpr const char* names[] = {"create", "write", "sync", "close", "keep aside", "rename", "sync folder"};
  return names[static_cast<int>(s)];
}

struct Fault {
  SaveStep step = SaveStep::Create;
  std::errc error{};         // reported by the step instead of doing it
  bool halfWritten = false;  // at Write: half of the bytes reach the file first
  bool kill = false;         // the process dies at the step (after the half write, if any)
};

class FaultyFileSystem final : public highscore::FileSystem {
 public:
  explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

  std::optional<highscore::FileStart> readStart(const std::filesystem::path& file, std::size_t limit) override {
    return real_.readStart(file, limit);
  }
  std::filesystem::path saveTarget(const std::filesystem::path& file) override { return real_.saveTarget(file); }
  std::optional<highscore::ExistingFile> existing(const std::filesystem::path& file) override {
    return real_.existing(file);
  }
  std::unique_ptr<highscore::FolderLock> lockFolder(const std::filesystem::path& folder) override {
    return real_.lockFolder(folder);
  }
  std::unique_ptr<highscore::OutputFile> create(const std::filesystem::path& file,
                                                std::optional<std::filesystem::perms> permissions,
                                                std::error_code& error) override {
    if (hit(SaveStep::Create)) {
      error = std::make_error_code(fault_.error);
      return nullptr;
    }
    auto real = real_.create(file, permissions, error);
    return real ? std::make_unique<File>(std::move(real), *this) : nullptr;
  }
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return hit(SaveStep::Rename) ? std::make_error_code(fault_.error) : real_.rename(from, to);
  }
  std::error_code syncFolder(const std::filesystem::path& folder) override {
    return hit(SaveStep::SyncFolder) ? std::make_error_code(fault_.error) : real_.syncFolder(folder);
  }
  void remove(const std::filesystem::path& file) override { real_.remove(file); }
  std::error_code keepAs(const std::filesystem::path& file, const std::filesystem::path& name) override {
    return hit(SaveStep::KeepAside) ? std::make_error_code(fault_.error) : real_.keepAs(file, name);
  }

 private:
  class File final : public highscore::OutputFile {
   public:
    File(std::unique_ptr<highscore::OutputFile> real, FaultyFileSystem& fs) : real_(std::move(real)), fs_(fs) {}
    std::error_code write(std::string_view bytes) override {
      if (fs_.fault_.step == SaveStep::Write && fs_.fault_.halfWritten) real_->write(bytes.substr(0, bytes.size() / 2));
      return fs_.hit(SaveStep::Write) ? std::make_error_code(fs_.fault_.error) : real_->write(bytes);
    }
    std::error_code sync() override {
      return fs_.hit(SaveStep::Sync) ? std::make_error_code(fs_.fault_.error) : real_->sync();
    }
    std::error_code close() override {
      return fs_.hit(SaveStep::Close) ? std::make_error_code(fs_.fault_.error) : real_->close();
    }

   private:
    std::unique_ptr<highscore::OutputFile> real_;
    FaultyFileSystem& fs_;
  };

  // Whether the step is the one that fails; a killing fault ends the process here.
  bool hit(SaveStep step) {
    if (step != fault_.step) return false;
    if (fault_.kill) std::raise(SIGKILL);
    return true;
  }

  Fault fault_;
  highscore::PosixFileSystem real_;
};

}  // namespace testing_support

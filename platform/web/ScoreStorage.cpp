/*
 * Detects a changed high-score file by comparing its last write time with the remembered one, then
 * calls the page's hook.
 */
#include "platform/web/ScoreStorage.h"

#include <emscripten.h>

#include <system_error>

namespace plat {
namespace {

// clang-format off
EM_JS(void, zandrevo_store_scores, (), {
  if (Module['zandrevoStoreScores']) Module['zandrevoStoreScores']();
});
// clang-format on

}  // namespace

ScoreStorage::ScoreStorage(std::filesystem::path folder) : file_(folder / "zandrevo.qwe"), seen_(lastWrite()) {}

std::filesystem::file_time_type ScoreStorage::lastWrite() const {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file_, error);
  // A file whose time cannot be read counts as the earliest time, so its later appearance is a
  // change.
  return error ? std::filesystem::file_time_type::min() : time;
}

void ScoreStorage::saveWhenChanged() {
  const auto now = lastWrite();
  if (now == seen_) return;
  seen_ = now;
  zandrevo_store_scores();
}

}  // namespace plat

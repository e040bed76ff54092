/*
 * Writes encoded pictures into one folder and remembers their names, which finish() then saves as
 * a sorted list. Pictures may be added from several threads, but finish() belongs after the last
 * of them.
 */
#include "assets/art/PictureSink.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "assets/art/BmpWriter.h"

namespace art {
namespace {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also catches errors that appear only then.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string fileName(std::string_view slot, int scale, std::string_view extension) {
  std::string name(slot);
  if (scale != 1) name += "@" + std::to_string(scale) + "x";
  return name + std::string(extension);
}

}  // namespace

PictureSink::PictureSink(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  // An old list goes first, so a run that stops early does not leave one behind.
  std::filesystem::remove(folder_ / kListName);
}

void PictureSink::bitmap(std::string_view slot, int scale, const Canvas& picture) {
  write(fileName(slot, scale, ".bmp"), encodeBmp(picture));
}

void PictureSink::animation(std::string_view slot, int scale, const Animation& picture) {
  write(fileName(slot, scale, ".gif"), encodeGif(picture));
}

void PictureSink::write(std::string name, const std::vector<std::uint8_t>& bytes) {
  // The file is written outside the lock, so threads wait only to record a name, and a failed
  // write throws before its name is recorded.
  writeFile(folder_ / name, bytes);
  const std::lock_guard lock(mutex_);
  written_.push_back(std::move(name));
}

void PictureSink::finish() {
  const std::lock_guard lock(mutex_);
  // Threads finish in varying order; sorting makes the list repeatable.
  std::sort(written_.begin(), written_.end());
  std::string list;
  for (const std::string& name : written_) list += name + '\n';
  writeFile(folder_ / kListName, std::vector<std::uint8_t>(list.begin(), list.end()));
}

}  // namespace art

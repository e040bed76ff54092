#include "assets/art/PictureSink.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/art/BmpWriter.h"

namespace art {
namespace {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

PictureSink::PictureSink(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void PictureSink::bitmap(std::string_view slot, const Canvas& picture) const {
  writeFile(folder_ / (std::string(slot) + ".bmp"), encodeBmp(picture));
}

void PictureSink::animation(std::string_view slot, const Animation& picture) const {
  writeFile(folder_ / (std::string(slot) + ".gif"), encodeGif(picture));
}

}  // namespace art

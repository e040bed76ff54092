#include "platform/web/PictureFolder.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "media/BmpDecoder.h"
#include "media/GifDecoder.h"

namespace plat {
namespace {

// No picture of the game comes near this; a larger file is not one of them.
constexpr std::uintmax_t kLargestPicture = 64u << 20;

// The file's bytes, as many as it holds; empty when there is no such file.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return {};
  if (size > kLargestPicture) throw std::runtime_error("Picture file too large: " + path.string());
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error("Cannot read picture file " + path.string());
  return bytes;
}

}  // namespace

tk::ImageRef PictureFolder::decode(std::string_view slot) const {
  const std::string name(slot);
  if (auto gif = readFile(folder_ / (name + ".gif")); !gif.empty())
    return std::make_shared<const tk::Image>(media::decodeGifLayered(gif));
  if (auto bmp = readFile(folder_ / (name + ".bmp")); !bmp.empty())
    return std::make_shared<const tk::Image>(media::decodeBmp(bmp));
  return nullptr;
}

tk::ImageRef PictureFolder::operator()(std::string_view slot) {
  if (slot.ends_with("@2x")) return decode(slot);
  if (auto it = decoded_.find(slot); it != decoded_.end()) return it->second;
  tk::ImageRef image = decode(slot);
  if (image) decoded_.emplace(std::string(slot), image);
  return image;
}

}  // namespace plat

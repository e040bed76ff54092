#pragma once
// Writes finished pictures into the output folder, named after their slots ("Rb7.bmp"; a picture
// drawn twice as large is "Rb7@2x.bmp"), and at the end the list of every file it wrote, which is
// what the build embeds. Safe to use from several threads.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "assets/art/Canvas.h"
#include "assets/art/GifWriter.h"

namespace art {

class PictureSink {
 public:
  // The list's name in the folder.
  static constexpr std::string_view kListName = "pictures.list";

  // Removes an earlier list, so a run that fails leaves none behind.
  explicit PictureSink(std::filesystem::path folder);

  void bitmap(std::string_view slot, int scale, const Canvas& picture);
  void animation(std::string_view slot, int scale, const Animation& picture);
  // Writes the list of the files written, sorted.
  void finish();

 private:
  void write(std::string fileName, const std::vector<std::uint8_t>& bytes);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::vector<std::string> written_;
};

}  // namespace art

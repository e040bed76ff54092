#include "sound/SoundLibraryReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "sound/ByteReader.h"
#include "sound/SoundErrors.h"
#include "sound/SoundLibraryLayout.h"

namespace snd {
namespace {

[[noreturn]] void fail(std::string_view text) { throw std::runtime_error(std::string(text)); }

template <typename Reader>
void readSignature(Reader& in) {
  std::array<std::uint8_t, layout::kSignature.size()> signature;
  in.read(signature.data(), signature.size());
  const bool matches = std::equal(signature.begin(), signature.end(), layout::kSignature.begin(),
                                  [](std::uint8_t got, char want) { return std::toupper(got) == want; });
  if (!matches) fail(errors::kNotALibrary);
}

template <typename Reader>
WaveFormat readWaveFormat(Reader& in) {
  WaveFormat format;
  format.formatTag = readU16(in);
  format.channels = readU16(in);
  format.samplesPerSec = readU32(in);
  format.avgBytesPerSec = readU32(in);
  format.blockAlign = readU16(in);
  format.bitsPerSample = readU16(in);
  format.extraSize = readU16(in);
  readU16(in);  // reserved
  return format;
}

template <typename Reader>
std::string readName(Reader& in) {
  std::array<std::uint8_t, layout::kNameFieldSize> field;
  in.read(field.data(), field.size());
  const std::size_t length = std::min<std::size_t>(field[0], layout::kMaxNameLength);
  return std::string(field.begin() + 1, field.begin() + 1 + static_cast<std::ptrdiff_t>(length));
}

template <typename Reader>
Sound readSound(Reader& in) {
  Sound sound;
  sound.format = readWaveFormat(in);
  sound.name = readName(in);
  sound.pan = readI32(in);
  sound.volume = readI32(in);
  const std::int32_t length = readI32(in);
  if (length <= 0) fail(errors::kNoSampleData);
  // Checked against what is left before the samples are given any room.
  if (static_cast<std::size_t>(length) > in.remaining()) failStreamRead();
  sound.samples.resize(static_cast<std::size_t>(length));
  in.read(sound.samples.data(), sound.samples.size());
  return sound;
}

template <typename Reader>
std::vector<Sound> readLibrary(Reader& in) {
  readSignature(in);
  const std::int32_t count = readI32(in);
  if (count <= 0) fail(errors::kNoSounds);
  // No room is reserved from the count: it may claim far more sounds than the bytes hold,
  // and every entry is read (and its size checked) before it is stored.
  std::vector<Sound> sounds;
  for (std::int32_t i = 0; i < count; ++i) sounds.push_back(readSound(in));
  return sounds;
}

}  // namespace

std::vector<Sound> readSoundLibrary(std::span<const std::uint8_t> bytes) {
  SpanByteReader in(bytes);
  return readLibrary(in);
}

std::vector<Sound> readSoundLibraryFile(const std::string& fileName) {
  const auto cannotOpen = [&] { return std::runtime_error(std::string(errors::kCannotOpenFile) + fileName); };
  std::error_code ec;
  // A folder opens as a stream on Linux but is no file a library can be read from.
  if (std::filesystem::is_directory(fileName, ec)) throw cannotOpen();
  std::ifstream file(fileName, std::ios::binary | std::ios::ate);
  if (!file) throw cannotOpen();
  const std::streamoff size = file.tellg();
  file.seekg(0);
  if (size < 0 || !file) throw cannotOpen();
  // Read straight from the file, so its bytes are never held twice.
  StreamByteReader in(file, static_cast<std::size_t>(size));
  return readLibrary(in);
}

}  // namespace snd

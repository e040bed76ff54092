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

// What one entry says about itself before its samples.
template <typename Reader>
Sound readEntryHeader(Reader& in) {
  Sound sound;
  sound.format = readWaveFormat(in);
  sound.name = readName(in);
  sound.pan = readI32(in);
  sound.volume = readI32(in);
  return sound;
}

bool sameEntry(const Sound& a, const Sound& b) {
  return a.format == b.format && a.name == b.name && a.pan == b.pan && a.volume == b.volume;
}

template <typename Reader>
class LibraryReading {
 public:
  LibraryReading(Reader& in, std::span<const SharedSound> previous, std::size_t byteLimit)
      : in_(in), previous_(previous), limit_(byteLimit) {}

  std::vector<SharedSound> read() {
    readSignature(in_);
    const std::int32_t count = readI32(in_);
    if (count <= 0) fail(errors::kNoSounds);
    // No room is reserved from the count: it may claim far more sounds than the bytes hold,
    // and every entry is read (and its size checked) before it is stored.
    std::vector<SharedSound> sounds;
    bool cut = false;
    for (std::int32_t i = 0; i < count; ++i) {
      SharedSound sound = readSound(sounds.size());
      if (!cut) sounds.push_back(sound);
      cut = cut || !sound;
    }
    return sounds;
  }

 private:
  SharedSound readSound(std::size_t place) {
    // The header in one read, so that a library of many small sounds takes one call per sound.
    std::array<std::uint8_t, layout::kEntryHeaderSize> header;
    in_.read(header.data(), header.size());
    SpanByteReader fields(header);
    Sound sound = readEntryHeader(fields);
    const std::int32_t signedLength = readI32(fields);
    if (signedLength <= 0) fail(errors::kNoSampleData);
    const auto length = static_cast<std::size_t>(signedLength);
    // Checked against what is left before the samples are given any room.
    if (length > in_.remaining()) failStreamRead();
    held_ += length + kSoundOverhead;
    if (held_ > limit_) {
      in_.skip(length);
      return nullptr;
    }
    const SharedSound* before = place < previous_.size() ? &previous_[place] : nullptr;
    if (before && *before && sameEntry(**before, sound) && (*before)->samples.size() == length)
      return readUnlessUnchanged(*before, std::move(sound));
    sound.samples.resize(length);
    in_.read(sound.samples.data(), length);
    return std::make_shared<const Sound>(std::move(sound));
  }

  // Compares the samples in the file with those of `before` a piece at a time; from the first
  // piece that differs, the samples are read into a sound of their own.
  SharedSound readUnlessUnchanged(const SharedSound& before, Sound sound) {
    const std::vector<std::uint8_t>& old = before->samples;
    std::array<std::uint8_t, 16384> piece;
    for (std::size_t done = 0; done < old.size();) {
      const std::size_t count = std::min(piece.size(), old.size() - done);
      in_.read(piece.data(), count);
      if (!std::equal(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(count),
                      old.begin() + static_cast<std::ptrdiff_t>(done))) {
        sound.samples.resize(old.size());
        std::copy_n(old.begin(), done, sound.samples.begin());
        std::copy_n(piece.begin(), count, sound.samples.begin() + static_cast<std::ptrdiff_t>(done));
        in_.read(sound.samples.data() + done + count, old.size() - done - count);
        return std::make_shared<const Sound>(std::move(sound));
      }
      done += count;
    }
    return before;
  }

  Reader& in_;
  std::span<const SharedSound> previous_;
  std::size_t limit_;
  std::size_t held_ = 0;
};

}  // namespace

std::vector<SharedSound> readSoundLibrary(std::span<const std::uint8_t> bytes, std::span<const SharedSound> previous,
                                          std::size_t byteLimit) {
  SpanByteReader in(bytes);
  return LibraryReading(in, previous, byteLimit).read();
}

std::vector<SharedSound> readSoundLibraryFile(const std::string& fileName, std::span<const SharedSound> previous,
                                              std::size_t byteLimit) {
  return readSoundLibraryFile(std::filesystem::path(fileName), fileName, previous, byteLimit);
}

std::vector<SharedSound> readSoundLibraryFile(const std::filesystem::path& file, std::string_view shownName,
                                              std::span<const SharedSound> previous, std::size_t byteLimit) {
  const auto cannotOpen = [&] {
    return std::runtime_error(std::string(errors::kCannotOpenFile) + std::string(shownName));
  };
  std::error_code ec;
  // Only a regular file (or a link to one) is a library: a folder opens as a stream on Linux, and
  // opening a FIFO or a device would block the start-up or read for ever.
  if (!std::filesystem::is_regular_file(file, ec)) throw cannotOpen();
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) throw cannotOpen();
  const std::streamoff size = stream.tellg();
  stream.seekg(0);
  if (size < 0 || !stream) throw cannotOpen();
  // Read straight from the file, so its bytes are never held twice.
  StreamByteReader in(stream, static_cast<std::size_t>(size));
  return LibraryReading(in, previous, byteLimit).read();
}

}  // namespace snd

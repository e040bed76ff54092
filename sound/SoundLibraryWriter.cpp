/*
 * Builds a library in memory by appending to one byte vector: signature, count, then for each
 * sound a fixed header and its samples. The field order and widths must match what the reader
 * expects, as nothing in the bytes marks where a field starts.
 */
#include "sound/SoundLibraryWriter.h"

#include <algorithm>

#include "sound/SoundLibraryLayout.h"

namespace snd {
namespace {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void u16(std::uint16_t v) { little(v, 2); }
  void u32(std::uint32_t v) { little(v, 4); }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void bytes(std::span<const std::uint8_t> data) { out_.insert(out_.end(), data.begin(), data.end()); }
  void text(std::string_view s) {
    for (char c : s) out_.push_back(static_cast<std::uint8_t>(c));
  }

 private:
  // Lowest byte first, whatever the machine's own order: 0x1234 as two bytes gives 34 12.
  void little(std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t>& out_;
};

// The field is always 12 bytes, zero-filled after the text, so the header keeps its size; a
// 15-character name is cut to 11.
void writeName(ByteWriter& out, const std::string& name) {
  const std::size_t length = std::min(name.size(), layout::kMaxNameLength);
  std::vector<std::uint8_t> field(layout::kNameFieldSize, 0);
  field[0] = static_cast<std::uint8_t>(length);
  std::copy_n(name.begin(), length, field.begin() + 1);
  out.bytes(field);
}

void writeSound(ByteWriter& out, const Sound& sound) {
  const WaveFormat& f = sound.format;
  out.u16(f.formatTag);
  out.u16(f.channels);
  out.u32(f.samplesPerSec);
  out.u32(f.avgBytesPerSec);
  out.u16(f.blockAlign);
  out.u16(f.bitsPerSample);
  out.u16(f.extraSize);
  out.u16(0);  // reserved
  writeName(out, sound.name);
  out.i32(sound.pan);
  out.i32(sound.volume);
  // The reader refuses a length of zero, so a sound needs at least one byte to be read back.
  out.i32(static_cast<std::int32_t>(sound.samples.size()));
  out.bytes(sound.samples);
}

}  // namespace

std::vector<std::uint8_t> writeSoundLibrary(std::span<const Sound> sounds) {
  std::vector<std::uint8_t> bytes;
  ByteWriter out(bytes);
  out.text(layout::kSignature);
  out.i32(static_cast<std::int32_t>(sounds.size()));
  for (const Sound& sound : sounds) writeSound(out, sound);
  return bytes;
}

}  // namespace snd

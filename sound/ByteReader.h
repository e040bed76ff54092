#pragma once
// Little-endian readers over the bytes of a sound library, held in memory or read from a stream
// whose size is known. Reading past the end throws "Stream read error", and the size is checked
// before anything is read, so a truncated or lying file is never read or allocated beyond what it holds.
// skip() passes over bytes without reading them, with the same check.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>

#include "sound/SoundErrors.h"

namespace snd {

[[noreturn]] inline void failStreamRead() { throw std::runtime_error(std::string(errors::kStreamRead)); }

class SpanByteReader {
 public:
  explicit SpanByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - offset_; }
  void read(std::uint8_t* to, std::size_t count) {
    if (count > remaining()) failStreamRead();
    if (count > 0) std::memcpy(to, bytes_.data() + offset_, count);
    offset_ += count;
  }
  void skip(std::size_t count) {
    if (count > remaining()) failStreamRead();
    offset_ += count;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

class StreamByteReader {
 public:
  StreamByteReader(std::istream& in, std::size_t size) : in_(in), remaining_(size) {}

  std::size_t remaining() const { return remaining_; }
  void read(std::uint8_t* to, std::size_t count) {
    if (count > remaining_) failStreamRead();
    in_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(count));
    if (static_cast<std::size_t>(in_.gcount()) != count) failStreamRead();
    remaining_ -= count;
  }
  // A short skip reads through the stream's buffer; a seek would drop the buffer each time.
  void skip(std::size_t count) {
    if (count > remaining_) failStreamRead();
    if (count <= kShortSkip) {
      in_.ignore(static_cast<std::streamsize>(count));
      if (static_cast<std::size_t>(in_.gcount()) != count) failStreamRead();
    } else {
      in_.seekg(static_cast<std::streamoff>(count), std::ios::cur);
      if (!in_) failStreamRead();
    }
    remaining_ -= count;
  }

 private:
  static constexpr std::size_t kShortSkip = 64 * 1024;
  std::istream& in_;
  std::size_t remaining_;
};

template <typename Reader>
std::uint32_t readLittleEndian(Reader& in, std::size_t bytes) {
  std::uint8_t part[4] = {};
  in.read(part, bytes);
  std::uint32_t value = 0;
  for (std::size_t i = bytes; i-- > 0;) value = (value << 8) | part[i];
  return value;
}

template <typename Reader>
std::uint16_t readU16(Reader& in) {
  return static_cast<std::uint16_t>(readLittleEndian(in, 2));
}

template <typename Reader>
std::uint32_t readU32(Reader& in) {
  return readLittleEndian(in, 4);
}

template <typename Reader>
std::int32_t readI32(Reader& in) {
  return static_cast<std::int32_t>(readLittleEndian(in, 4));
}

}  // namespace snd

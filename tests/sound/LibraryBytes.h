#pragma once
// Builds sound-library files byte by byte, so reader tests can describe exactly what is on disk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace snd::test {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline Bytes fileHeader(std::string_view signature, std::int32_t count) {
  Bytes b(signature.begin(), signature.end());
  put32(b, static_cast<std::uint32_t>(count));
  return b;
}

struct EntryFields {
  std::uint16_t tag = 1, channels = 1;
  std::uint32_t rate = 44100, byteRate = 88200;
  std::uint16_t blockAlign = 2, bits = 16;
  std::string name = "s";
  std::int32_t pan = 0, volume = 0;
};

// The 44-byte entry header announcing `length` bytes of samples.
inline Bytes entryHeader(const EntryFields& f, std::int32_t length) {
  Bytes b;
  put16(b, f.tag);
  put16(b, f.channels);
  put32(b, f.rate);
  put32(b, f.byteRate);
  put16(b, f.blockAlign);
  put16(b, f.bits);
  put16(b, 0);  // extra format bytes
  put16(b, 0);  // reserved
  b.push_back(static_cast<std::uint8_t>(f.name.size()));
  b.insert(b.end(), f.name.begin(), f.name.end());
  b.resize(b.size() + 11 - f.name.size(), 0);
  put32(b, static_cast<std::uint32_t>(f.pan));
  put32(b, static_cast<std::uint32_t>(f.volume));
  put32(b, static_cast<std::uint32_t>(length));
  return b;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace snd::test

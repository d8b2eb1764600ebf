#pragma once
// Reading test files, and writing the numbers, checksums and zlib streams
// that hand-made picture files need. Written apart from the library's own
// code, so that a test built with them checks the library against an
// independent reading of the formats.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<uint8_t>;

inline Bytes ReadFile(const std::string& path_in_repo) {
  std::ifstream file(std::string(SOURCE_DIR) + "/" + path_in_repo, std::ios::binary);
  if (!file) ADD_FAILURE() << "cannot open " << path_in_repo;
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline Bytes TestData(const std::string& name) { return ReadFile("tests/imaging/data/" + name); }

inline uint32_t U16LE(std::span<const uint8_t> b, size_t at) { return b[at] | b[at + 1] << 8; }
inline uint32_t U32LE(std::span<const uint8_t> b, size_t at) {
  return U16LE(b, at) | U16LE(b, at + 2) << 16;
}
inline uint32_t U16BE(std::span<const uint8_t> b, size_t at) { return b[at] << 8 | b[at + 1]; }
inline uint32_t U32BE(std::span<const uint8_t> b, size_t at) {
  return U16BE(b, at) << 16 | U16BE(b, at + 2);
}

inline void SetU16LE(Bytes& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void SetU32LE(Bytes& b, size_t at, uint32_t v) {
  SetU16LE(b, at, v & 0xFFFF);
  SetU16LE(b, at + 2, v >> 16);
}
inline void SetU32BE(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
inline void AppendU16LE(Bytes& b, uint32_t v) {
  b.resize(b.size() + 2);
  SetU16LE(b, b.size() - 2, v);
}
inline void AppendU32LE(Bytes& b, uint32_t v) {
  b.resize(b.size() + 4);
  SetU32LE(b, b.size() - 4, v);
}
inline void AppendU32BE(Bytes& b, uint32_t v) {
  b.resize(b.size() + 4);
  SetU32BE(b, b.size() - 4, v);
}

// CRC-32 as PNG chunks carry it, bit by bit.
inline uint32_t Crc32(std::span<const uint8_t> data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

inline uint32_t Adler32(std::span<const uint8_t> data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// A zlib stream holding `raw` in stored (uncompressed) deflate blocks.
inline Bytes ZlibStored(std::span<const uint8_t> raw) {
  Bytes out = {0x78, 0x01};
  size_t at = 0;
  do {
    size_t length = std::min<size_t>(raw.size() - at, 65535);
    bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    AppendU16LE(out, static_cast<uint32_t>(length));
    AppendU16LE(out, static_cast<uint32_t>(~length & 0xFFFF));
    out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
    at += length;
  } while (at < raw.size());
  AppendU32BE(out, Adler32(raw));
  return out;
}

}  // namespace fixtures

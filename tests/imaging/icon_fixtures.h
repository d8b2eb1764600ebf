#pragma once
// Building small PNG, icon-bitmap and ICO files byte by byte, to feed the
// readers both good and damaged files.

#include <string>
#include <vector>

#include "imaging/byte_fixtures.h"

namespace fixtures {

struct PngChunk {
  std::string type;
  Bytes data;
};

inline std::vector<PngChunk> SplitPng(std::span<const uint8_t> png) {
  std::vector<PngChunk> chunks;
  for (size_t at = 8; at + 12 <= png.size();) {
    uint32_t length = U32BE(png, at);
    chunks.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                      Bytes(png.begin() + at + 8, png.begin() + at + 8 + length)});
    at += 12 + length;
  }
  return chunks;
}

// The PNG signature and the chunks, each with its right CRC.
inline Bytes JoinPng(const std::vector<PngChunk>& chunks) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const PngChunk& chunk : chunks) {
    AppendU32BE(png, static_cast<uint32_t>(chunk.data.size()));
    Bytes typed(chunk.type.begin(), chunk.type.end());
    typed.insert(typed.end(), chunk.data.begin(), chunk.data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    AppendU32BE(png, Crc32(typed));
  }
  return png;
}

struct PngHeader {
  uint32_t width = 2;
  uint32_t height = 2;
  uint8_t bit_depth = 8;
  uint8_t colour_type = 6;
  uint8_t interlace = 0;
};

inline Bytes HeaderData(const PngHeader& h) {
  Bytes data;
  AppendU32BE(data, h.width);
  AppendU32BE(data, h.height);
  data.insert(data.end(), {h.bit_depth, h.colour_type, 0, 0, h.interlace});
  return data;
}

// A PNG whose IDAT stores `filtered` (rows with their filter bytes) as is.
inline Bytes MakePng(const PngHeader& header, const Bytes& filtered) {
  return JoinPng({{"IHDR", HeaderData(header)}, {"IDAT", ZlibStored(filtered)}, {"IEND", {}}});
}

// An n by n icon bitmap: `bgra_bottom_up` holds 4 * n * n bytes; the mask
// rows, bottom-up too, are padded to 32 bits.
inline Bytes MakeIconBitmap(int32_t n, const Bytes& bgra_bottom_up, const Bytes& mask_bottom_up) {
  Bytes out;
  AppendU32LE(out, 40);
  AppendU32LE(out, static_cast<uint32_t>(n));
  AppendU32LE(out, static_cast<uint32_t>(2 * n));
  AppendU16LE(out, 1);
  AppendU16LE(out, 32);
  for (int i = 0; i < 6; ++i) AppendU32LE(out, 0);
  out.insert(out.end(), bgra_bottom_up.begin(), bgra_bottom_up.end());
  out.insert(out.end(), mask_bottom_up.begin(), mask_bottom_up.end());
  return out;
}

// Where the fields of the bitmap information header lie.
inline constexpr size_t kBitmapHeaderSize = 0, kBitmapHeight = 8, kBitmapBitCount = 14,
                        kBitmapCompression = 16;

struct IcoImage {
  uint8_t width;  // as the directory stores it, 0 for 256
  uint8_t height;
  Bytes data;
};

// An ICO file with the images right after the directory, in order.
inline Bytes MakeIco(const std::vector<IcoImage>& images) {
  Bytes ico;
  AppendU16LE(ico, 0);
  AppendU16LE(ico, 1);
  AppendU16LE(ico, static_cast<uint32_t>(images.size()));
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (const IcoImage& image : images) {
    ico.insert(ico.end(), {image.width, image.height, 0, 0});
    AppendU16LE(ico, 1);
    AppendU16LE(ico, 32);
    AppendU32LE(ico, static_cast<uint32_t>(image.data.size()));
    AppendU32LE(ico, offset);
    offset += static_cast<uint32_t>(image.data.size());
  }
  for (const IcoImage& image : images) ico.insert(ico.end(), image.data.begin(), image.data.end());
  return ico;
}

// Where the fields of directory entry `index` (from 0) lie.
inline size_t EntryAt(size_t index) { return 6 + 16 * index; }
inline size_t EntrySize(size_t index) { return EntryAt(index) + 8; }
inline size_t EntryOffset(size_t index) { return EntryAt(index) + 12; }

}  // namespace fixtures

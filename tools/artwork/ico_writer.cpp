/*
 * Builds ICO files in memory as little-endian bytes. EncodeIconBitmap turns an image into a bitmap
 * entry. WriteIco writes a 6-byte header, then one 16-byte directory record per entry, then each
 * entry's data in the same order. Each record's offset counts from the start of the file.
 */
#include "ico_writer.h"

#include <fstream>
#include <stdexcept>

namespace artwork {
namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Each mask row is padded to a multiple of 4 bytes: width 16 needs 4 bytes and width 48 needs 8.
size_t MaskRowBytes(int width) { return (static_cast<size_t>(width) + 31) / 32 * 4; }

void PutInfoHeader(std::vector<uint8_t>& out, const StraightImage& image) {
  uint32_t pixel_bytes = static_cast<uint32_t>(image.width * image.height * 4);
  uint32_t mask_bytes = static_cast<uint32_t>(MaskRowBytes(image.width) * image.height);
  PutU32(out, 40);
  PutU32(out, static_cast<uint32_t>(image.width));
  // Doubled because the height covers both the pixel rows and the mask rows.
  PutU32(out, static_cast<uint32_t>(image.height * 2));
  PutU16(out, 1);   // planes
  PutU16(out, 32);  // bits per pixel
  PutU32(out, 0);   // BI_RGB
  // Pixel plus mask bytes: a 32-pixel image gives 4096 + 128.
  PutU32(out, pixel_bytes + mask_bytes);
  for (int i = 0; i < 4; ++i) PutU32(out, 0);  // resolution, palette size, important colours
}

}  // namespace

std::vector<uint8_t> EncodeIconBitmap(const StraightImage& image) {
  std::vector<uint8_t> out;
  PutInfoHeader(out, image);
  // Rows go bottom-up, as bitmaps store them.
  for (int y = image.height - 1; y >= 0; --y)
    for (int x = 0; x < image.width; ++x) PutU32(out, image.At(x, y));  // B, G, R, A
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(MaskRowBytes(image.width), 0);
    for (int x = 0; x < image.width; ++x)
      if ((image.At(x, y) >> 24) == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteIco(const std::vector<IconEntry>& entries, const std::string& path) {
  std::vector<uint8_t> out;
  PutU16(out, 0);  // reserved
  PutU16(out, 1);  // icon
  PutU16(out, static_cast<uint32_t>(entries.size()));
  // The first image starts after the header and the records: with three entries, at 6 + 48 = 54.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (const IconEntry& entry : entries) {
    // The side field is one byte, so 256 is stored as 0.
    uint8_t side = static_cast<uint8_t>(entry.size == 256 ? 0 : entry.size);
    out.insert(out.end(), {side, side, 0, 0});  // size, no palette, reserved
    PutU16(out, 1);                             // planes
    PutU16(out, 32);                            // bits per pixel
    PutU32(out, static_cast<uint32_t>(entry.data.size()));
    PutU32(out, offset);
    // The next entry's offset follows straight on from this entry's data.
    offset += static_cast<uint32_t>(entry.data.size());
  }
  for (const IconEntry& entry : entries)
    out.insert(out.end(), entry.data.begin(), entry.data.end());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // The check also catches a failed open, since that failure stays set through the write.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace artwork

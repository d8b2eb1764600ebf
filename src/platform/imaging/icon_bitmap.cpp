/*
 * Decodes the bitmap form of one icon image. ReadInfoHeader checks the 40-byte header and returns
 * the side of a square image whose stored height counts the pixels and the mask. DecodeIconBitmap
 * then takes n·n·4 pixel bytes and a 1-bit mask whose rows are padded to 4 bytes. ReadPixels turns
 * the pixels to top-down 0xAARRGGBB, and ApplyMask then clears alpha wherever a mask bit is set.
 * All reads go through ByteReader, so short data throws rather than reading past the end.
 */
#include "platform/imaging/icon_bitmap.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/imaging/byte_reader.h"
#include "platform/rtl/exceptions.h"

namespace lcl::imaging {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;  // BI_RGB
// Capping the side keeps n·n·4 at no more than 4 MiB.
constexpr int32_t kMaxSide = 1024;

[[noreturn]] void Fail(const std::string& why) { throw EInvalidGraphic("bitmap: " + why); }

// The side of the square image, from a header whose height counts the
// image and its mask.
int32_t ReadInfoHeader(ByteReader& reader) {
  uint32_t header_size = reader.U32LE();
  if (header_size != kInfoHeaderSize)
    Fail("the information header is " + std::to_string(header_size) + " bytes, not 40");
  int32_t width = reader.I32LE();
  int32_t height = reader.I32LE();
  reader.U16LE();  // planes
  uint16_t bits_per_pixel = reader.U16LE();
  uint32_t compression = reader.U32LE();
  // The fields already read take 20 bytes, and these 20 complete the 40-byte header.
  reader.Take(20);  // image size, resolution, colour counts
  if (width <= 0 || width > kMaxSide)
    Fail("the width " + std::to_string(width) + " is out of range");
  // A 32 by 32 icon stores a height of 64.
  if (height != 2 * width)
    Fail("the height " + std::to_string(height) + " is not twice the width " +
         std::to_string(width));
  if (bits_per_pixel != 32)
    Fail(std::to_string(bits_per_pixel) + " bits per pixel are not supported, only 32");
  if (compression != kUncompressed)
    Fail("compression " + std::to_string(compression) + " is not supported");
  return width;
}

// Bottom-up BGRA rows to top-down 0xAARRGGBB. Icons whose alpha bytes are
// all zero predate alpha; their pixels are opaque unless masked.
std::vector<uint32_t> ReadPixels(std::span<const uint8_t> data, int32_t side) {
  size_t n = static_cast<size_t>(side);
  std::vector<uint32_t> pixels(n * n);
  bool has_alpha = false;
  for (size_t y = 0; y < n; ++y) {
    // Rows are stored bottom-up, so y = 0 reads the last stored row, at offset (n-1)·n·4.
    const uint8_t* source = data.data() + (n - 1 - y) * n * 4;
    for (size_t x = 0; x < n; ++x, source += 4) {
      has_alpha = has_alpha || source[3] != 0;
      pixels[y * n + x] = uint32_t{source[3]} << 24 | uint32_t{source[2]} << 16 |
                          uint32_t{source[1]} << 8 | source[0];
    }
  }
  // Alpha is forced to 0xFF only when every alpha byte in the image was zero.
  if (!has_alpha)
    for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;
  return pixels;
}

void ApplyMask(std::span<const uint8_t> mask, int32_t side, std::vector<uint32_t>& pixels) {
  size_t n = static_cast<size_t>(side);
  // Each mask row is padded to 32 bits, so n = 48 gives (48+31)/32 = 2 words, or 8 bytes, and n =
  // 16 gives 4.
  size_t row_bytes = (n + 31) / 32 * 4;
  for (size_t y = 0; y < n; ++y) {
    const uint8_t* row = mask.data() + (n - 1 - y) * row_bytes;
    for (size_t x = 0; x < n; ++x)
      if (row[x / 8] & (0x80 >> (x % 8))) pixels[y * n + x] &= 0x00FFFFFFu;
  }
}

}  // namespace

TIconImage DecodeIconBitmap(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes, "bitmap");
  // Checking first gives a truncated header its own message instead of ByteReader's generic one.
  if (reader.Remaining() < kInfoHeaderSize) Fail("the information header is truncated");
  int32_t side = ReadInfoHeader(reader);
  size_t n = static_cast<size_t>(side);
  size_t pixel_bytes = n * n * 4;
  size_t mask_bytes = (n + 31) / 32 * 4 * n;
  // Separate checks for the pixels and the mask name which part is short.
  if (reader.Remaining() < pixel_bytes) Fail("the pixels run past the end of the image data");
  auto pixel_data = reader.Take(pixel_bytes);
  if (reader.Remaining() < mask_bytes) Fail("the mask runs past the end of the image data");
  TIconImage image;
  image.Width = side;
  image.Height = side;
  image.Pixels = ReadPixels(pixel_data, side);
  // The mask is applied after the opaque default, so masked pixels end at alpha 0 even in icons
  // without alpha.
  ApplyMask(reader.Take(mask_bytes), side, image.Pixels);
  return image;
}

}  // namespace lcl::imaging

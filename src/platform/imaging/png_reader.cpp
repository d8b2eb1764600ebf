/*
 * Decodes a PNG file into rows of 32-bit ARGB words. DecodePng checks the signature and then pulls
 * chunks through ChunkReader, which checks each chunk's length, type and CRC. ReadHeader takes the
 * first chunk as IHDR and refuses oversized or unsupported images before anything is decompressed.
 * ReadImageData joins the IDAT chunks up to IEND, and InflateExactly turns them into exactly one
 * filter byte plus the samples for each row. Unfilter then rebuilds the samples in place, and
 * ToArgb converts them row by row.
 */
#include "platform/imaging/png_reader.h"

#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/imaging/byte_reader.h"
#include "platform/imaging/png_filters.h"
#include "platform/imaging/zlib_inflate.h"
#include "platform/rtl/exceptions.h"

namespace lcl::imaging {
namespace {

// The limit on either side, checked in ReadHeader together with max_pixels before any data is
// inflated.
constexpr uint32_t kMaxSide = 16384;
// The largest length PNG allows for a chunk; a larger claim fails at once.
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFF;

[[noreturn]] void Fail(const std::string& why) { throw EInvalidGraphic("PNG image: " + why); }

// A chunk whose type is four ASCII letters and whose stored CRC matched.
struct Chunk {
  std::string type;
  std::span<const uint8_t> data;

  // Chunks the decoder must understand have an upper-case first letter.
  bool IsCritical() const { return type[0] >= 'A' && type[0] <= 'Z'; }
};

// Reads chunks one after another from the bytes that follow the signature; each Next call consumes
// one whole chunk including its CRC.
class ChunkReader {
 public:
  explicit ChunkReader(std::span<const uint8_t> after_signature)
      : reader_(after_signature, "PNG image") {}

  // The 12 bytes of length, type and CRC must remain before anything is read, and the data plus
  // its 4-byte CRC must fit in what is left after the type. Example: a length of 100 with 103
  // bytes left after the type fails, because 104 are needed.
  Chunk Next() {
    if (reader_.Remaining() < 12) Fail("the file ends before its IEND chunk");
    uint32_t length = reader_.U32BE();
    auto type_bytes = reader_.Take(4);
    std::string type(type_bytes.begin(), type_bytes.end());
    if (!std::all_of(type.begin(), type.end(), IsAsciiLetter)) Fail("a chunk has an invalid type");
    if (length > kMaxChunkLength || length + size_t{4} > reader_.Remaining())
      Fail("the " + type + " chunk runs past the end of the file");
    auto data = reader_.Take(length);
    uint32_t stored_crc = reader_.U32BE();
    // The CRC covers the type and the data but not the length field.
    if (stored_crc != Crc(type_bytes, data)) Fail("the " + type + " chunk has a bad CRC");
    return {type, data};
  }

 private:
  static bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  // Runs zlib's crc32 over the type from a start value of 0, then continues it over the data.
  static uint32_t Crc(std::span<const uint8_t> type, std::span<const uint8_t> data) {
    uLong crc = crc32(0, type.data(), static_cast<uInt>(type.size()));
    return static_cast<uint32_t>(crc32(crc, data.data(), static_cast<uInt>(data.size())));
  }

  ByteReader reader_;
};

// channels counts one-byte samples per pixel, because only bit depth 8 gets past ReadHeader.
struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  size_t channels = 0;
};

// Only types 0, 2, 4 and 6 return, so callers always get 1 to 4; palette and unknown types throw.
size_t ChannelsOf(uint8_t colour_type) {
  switch (colour_type) {
    case 0:
      return 1;  // greyscale
    case 2:
      return 3;  // truecolour
    case 4:
      return 2;  // greyscale with alpha
    case 6:
      return 4;  // truecolour with alpha
    case 3:
      Fail("palette images are not supported");
    default:
      Fail("invalid colour type " + std::to_string(colour_type));
  }
}

// IHDR must be the first chunk and exactly 13 bytes long. All five fields are read first, then the
// size checks run before the colour type, bit depth and method checks.
PngHeader ReadHeader(const Chunk& chunk, uint64_t max_pixels) {
  if (chunk.type != "IHDR") Fail("the first chunk is " + chunk.type + ", not IHDR");
  if (chunk.data.size() != 13) Fail("the IHDR chunk has the wrong length");
  ByteReader reader(chunk.data, "PNG header");
  PngHeader header;
  header.width = reader.U32BE();
  header.height = reader.U32BE();
  uint8_t bit_depth = reader.U8();
  uint8_t colour_type = reader.U8();
  uint8_t compression = reader.U8();
  uint8_t filter_method = reader.U8();
  uint8_t interlace = reader.U8();
  if (header.width == 0 || header.height == 0) Fail("the image has no pixels");
  // The product is formed in 64 bits, so two sides of up to kMaxSide cannot wrap before the
  // comparison with max_pixels.
  if (header.width > kMaxSide || header.height > kMaxSide ||
      uint64_t{header.width} * header.height > max_pixels)
    Fail("the image is too large (" + std::to_string(header.width) + " by " +
         std::to_string(header.height) + " pixels)");
  header.channels = ChannelsOf(colour_type);
  if (bit_depth != 8) Fail("bit depth " + std::to_string(bit_depth) + " is not supported");
  if (compression != 0 || filter_method != 0) Fail("unknown compression or filter method");
  if (interlace != 0) Fail("interlaced images are not supported");
  return header;
}

// The concatenated contents of the IDAT chunks, up to IEND.
std::vector<uint8_t> ReadImageData(ChunkReader& chunks) {
  std::vector<uint8_t> compressed;
  bool seen_data = false;
  // The loop ends only at IEND; a file that ends earlier throws inside Next, and bytes after IEND
  // are never read. Ancillary chunks are skipped, and PLTE is accepted but ignored. Any other
  // critical chunk, a second IHDR included, throws.
  for (Chunk chunk = chunks.Next(); chunk.type != "IEND"; chunk = chunks.Next()) {
    if (chunk.type == "IDAT") {
      compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
      seen_data = true;
    } else if (chunk.IsCritical() && chunk.type != "PLTE") {
      Fail("unsupported critical chunk " + chunk.type);
    }
  }
  if (!seen_data) Fail("the file has no IDAT chunk");
  return compressed;
}

// Converts one row of unfiltered samples, with a loop for each layout: a
// test of the layout for every pixel would cost as much as the conversion.
void ToArgb(const uint8_t* samples, size_t channels, size_t width, uint32_t* pixels) {
  auto word = [](uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
  };
  const uint8_t* p = samples;  // the pixel's first sample
  // The default case serves four channels, the only value ChannelsOf leaves. Example, greyscale
  // with alpha: p[0] = 0x80 and p[1] = 0x40 give 0x40808080.
  switch (channels) {
    case 1:
      for (size_t x = 0; x < width; ++x, p += 1) pixels[x] = word(0xFF, p[0], p[0], p[0]);
      break;
    case 2:
      for (size_t x = 0; x < width; ++x, p += 2) pixels[x] = word(p[1], p[0], p[0], p[0]);
      break;
    case 3:
      for (size_t x = 0; x < width; ++x, p += 3) pixels[x] = word(0xFF, p[0], p[1], p[2]);
      break;
    default:
      for (size_t x = 0; x < width; ++x, p += 4) pixels[x] = word(p[3], p[0], p[1], p[2]);
      break;
  }
}

bool HasPngSignature(std::span<const uint8_t> bytes) {
  // The size check comes first, so std::equal never reads past input shorter than the signature.
  return bytes.size() >= sizeof kPngSignature &&
         std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

}  // namespace

TIconImage DecodePng(std::span<const uint8_t> bytes, uint64_t max_pixels) {
  if (!HasPngSignature(bytes)) Fail("the file does not start with the PNG signature");
  ChunkReader chunks(bytes.subspan(sizeof kPngSignature));
  PngHeader header = ReadHeader(chunks.Next(), max_pixels);
  // Each row inflates to one filter byte plus row_bytes. Example: a 16 by 16 image with alpha has
  // row_bytes 64 and needs 16 × 65 = 1040 bytes.
  size_t row_bytes = header.width * header.channels;
  std::vector<uint8_t> filtered =
      InflateExactly(ReadImageData(chunks), header.height * (row_bytes + 1), "PNG image");
  // The pixel distance equals channels because each sample is a single byte.
  Unfilter(filtered, header.height, row_bytes, header.channels);

  TIconImage image;
  image.Width = static_cast<int32_t>(header.width);
  image.Height = static_cast<int32_t>(header.height);
  // Pixels are stored row after row, width words for each row.
  image.Pixels.resize(size_t{header.width} * header.height);
  // The + 1 skips the filter-type byte that Unfilter leaves in front of each row.
  for (size_t y = 0; y < header.height; ++y)
    ToArgb(filtered.data() + y * (row_bytes + 1) + 1, header.channels, header.width,
           image.Pixels.data() + y * header.width);
  return image;
}

}  // namespace lcl::imaging

/*
 * Encodes a StraightImage as an 8-bit RGBA PNG made of the signature, IHDR, a single IDAT and an
 * empty IEND. Each row is unpacked to RGBA bytes and filtered by whichever of the five filters
 * scores lowest against the row above; the first row uses zeros as the row above. All filtered
 * rows are then compressed together at zlib level 9. Every chunk carries a big-endian length and a
 * CRC.
 */
#include "png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace artwork {
namespace {

void PutU32BE(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// type must point to four characters; the CRC covers the type and data but not the length.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutU32BE(out, static_cast<uint32_t>(data.size()));
  size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + type_at, static_cast<uInt>(4 + data.size()));
  PutU32BE(out, static_cast<uint32_t>(crc));
}

std::vector<uint8_t> HeaderData(const StraightImage& image) {
  std::vector<uint8_t> data;
  PutU32BE(data, static_cast<uint32_t>(image.width));
  PutU32BE(data, static_cast<uint32_t>(image.height));
  data.insert(data.end(), {8, 6, 0, 0, 0});  // depth, RGBA, deflate, filters, no interlace
  return data;
}

std::vector<uint8_t> RgbaRow(const StraightImage& image, int y) {
  std::vector<uint8_t> row;
  for (int x = 0; x < image.width; ++x) {
    uint32_t p = image.At(x, y);
    // Unpacks a pixel with alpha in its top byte into R, G, B, A bytes.
    row.insert(row.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                           static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
  }
  return row;
}

// Picks the neighbour nearest to left + up - up_left, with ties going to left and then up: left
// 10, up 20 and up_left 15 give p 15 and distances 5, 5 and 0, so up_left wins.
uint8_t Paeth(int left, int up, int up_left) {
  int p = left + up - up_left;
  int to_left = std::abs(p - left), to_up = std::abs(p - up), to_up_left = std::abs(p - up_left);
  if (to_left <= to_up && to_left <= to_up_left) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(to_up <= to_up_left ? up : up_left);
}

std::vector<uint8_t> FilterRow(int type, const std::vector<uint8_t>& row,
                               const std::vector<uint8_t>& above) {
  std::vector<uint8_t> out{static_cast<uint8_t>(type)};
  for (size_t i = 0; i < row.size(); ++i) {
    // Neighbours are the same channel one pixel back, 4 bytes earlier; past the left edge they
    // count as 0.
    int left = i >= 4 ? row[i - 4] : 0;
    int up = above[i];
    int up_left = i >= 4 ? above[i - 4] : 0;
    // Indexed by filter type: none, sub, up, average, Paeth.
    const std::array<int, 5> predictions = {0, left, up, (left + up) / 2, Paeth(left, up, up_left)};
    // The subtraction wraps modulo 256, which the decoder undoes by adding.
    out.push_back(static_cast<uint8_t>(row[i] - predictions[type]));
  }
  return out;
}

// Each row takes the filter whose output has the smallest sum of absolute
// (signed) values, the usual heuristic for good compression.
std::vector<uint8_t> BestFilteredRow(const std::vector<uint8_t>& row,
                                     const std::vector<uint8_t>& above) {
  std::vector<uint8_t> best;
  long best_cost = -1;
  for (int type = 0; type <= 4; ++type) {
    std::vector<uint8_t> filtered = FilterRow(type, row, above);
    long cost = 0;
    // Bytes are read as signed so that 255 costs 1, not 255; index 0 holds the type byte and is
    // skipped.
    for (size_t i = 1; i < filtered.size(); ++i) cost += std::abs(static_cast<int8_t>(filtered[i]));
    // Strict less-than keeps the lower-numbered filter on a tie.
    if (best_cost < 0 || cost < best_cost) {
      best_cost = cost;
      best = std::move(filtered);
    }
  }
  return best;
}

std::vector<uint8_t> CompressedPixels(const StraightImage& image) {
  std::vector<uint8_t> filtered;
  std::vector<uint8_t> above(static_cast<size_t>(image.width) * 4, 0);
  for (int y = 0; y < image.height; ++y) {
    std::vector<uint8_t> row = RgbaRow(image, y);
    std::vector<uint8_t> out = BestFilteredRow(row, above);
    filtered.insert(filtered.end(), out.begin(), out.end());
    // The unfiltered row becomes the prediction base for the next row.
    above = std::move(row);
  }
  // compressBound gives room for the worst case, and compress2 then sets size to the real length.
  uLongf size = compressBound(filtered.size());
  std::vector<uint8_t> compressed(size);
  if (compress2(compressed.data(), &size, filtered.data(), filtered.size(), 9) != Z_OK)
    throw std::runtime_error("zlib could not compress the PNG image data");
  compressed.resize(size);
  return compressed;
}

}  // namespace

std::vector<uint8_t> EncodePng(const StraightImage& image) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", HeaderData(image));
  PutChunk(png, "IDAT", CompressedPixels(image));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace artwork

#include "platform/imaging/png_filters.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"

namespace lcl::imaging {
namespace {

enum FilterType : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// The neighbour nearest to left + up - up_left, ties going to left, then up;
// each distance written out so that no sum is formed twice.
uint8_t PaethPredictor(int left, int up, int up_left) {
  const int to_left = std::abs(up - up_left);
  const int to_up = std::abs(left - up_left);
  const int to_up_left = std::abs(left + up - 2 * up_left);
  const int nearer_of_up = to_up <= to_up_left ? up : up_left;
  return static_cast<uint8_t>(to_left <= to_up && to_left <= to_up_left ? left : nearer_of_up);
}

// One loop for each filter type, the first pixel, which has no left
// neighbour, before the rest: a row of the application icon's largest image
// is a kilobyte, and a test of the type for every byte would cost more than
// the filters themselves.
void UnfilterSub(uint8_t* row, size_t row_bytes, size_t pixel_bytes) {
  for (size_t i = pixel_bytes; i < row_bytes; ++i)
    row[i] = static_cast<uint8_t>(row[i] + row[i - pixel_bytes]);
}

void UnfilterUp(uint8_t* row, const uint8_t* previous, size_t row_bytes) {
  for (size_t i = 0; i < row_bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + previous[i]);
}

void UnfilterAverage(uint8_t* row, const uint8_t* previous, size_t row_bytes, size_t pixel_bytes) {
  for (size_t i = 0; i < pixel_bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + previous[i] / 2);
  for (size_t i = pixel_bytes; i < row_bytes; ++i)
    row[i] = static_cast<uint8_t>(row[i] + (row[i - pixel_bytes] + previous[i]) / 2);
}

void UnfilterPaeth(uint8_t* row, const uint8_t* previous, size_t row_bytes, size_t pixel_bytes) {
  for (size_t i = 0; i < pixel_bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + previous[i]);
  for (size_t i = pixel_bytes; i < row_bytes; ++i)
    row[i] = static_cast<uint8_t>(
        row[i] + PaethPredictor(row[i - pixel_bytes], previous[i], previous[i - pixel_bytes]));
}

// Rebuilds one row in place; `previous` is the row above, all zero for the
// first row.
void UnfilterRow(uint8_t type, uint8_t* row, const uint8_t* previous, size_t row_bytes,
                 size_t pixel_bytes) {
  switch (type) {
    case kNone:
      break;
    case kSub:
      UnfilterSub(row, row_bytes, pixel_bytes);
      break;
    case kUp:
      UnfilterUp(row, previous, row_bytes);
      break;
    case kAverage:
      UnfilterAverage(row, previous, row_bytes, pixel_bytes);
      break;
    case kPaeth:
      UnfilterPaeth(row, previous, row_bytes, pixel_bytes);
      break;
  }
}

}  // namespace

void Unfilter(std::span<uint8_t> filtered, size_t rows, size_t row_bytes, size_t pixel_bytes) {
  if (filtered.size() != rows * (row_bytes + 1))
    throw EInvalidGraphic("PNG image: the image data has the wrong size");
  const std::vector<uint8_t> zero_row(row_bytes, 0);
  const uint8_t* previous = zero_row.data();
  for (size_t y = 0; y < rows; ++y) {
    uint8_t* line = filtered.data() + y * (row_bytes + 1);
    const uint8_t type = line[0];
    if (type > kPaeth)
      throw EInvalidGraphic("PNG image: unknown filter type " + std::to_string(type) + " in row " +
                            std::to_string(y));
    UnfilterRow(type, line + 1, previous, row_bytes, pixel_bytes);
    previous = line + 1;
  }
}

}  // namespace lcl::imaging

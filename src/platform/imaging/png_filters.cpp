#include "platform/imaging/png_filters.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/rtl/exceptions.h"

namespace lcl::imaging {
namespace {

enum FilterType : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

uint8_t PaethPredictor(int left, int up, int up_left) {
  int estimate = left + up - up_left;
  int to_left = std::abs(estimate - left);
  int to_up = std::abs(estimate - up);
  int to_up_left = std::abs(estimate - up_left);
  if (to_left <= to_up && to_left <= to_up_left) return static_cast<uint8_t>(left);
  if (to_up <= to_up_left) return static_cast<uint8_t>(up);
  return static_cast<uint8_t>(up_left);
}

// Rebuilds one row in place; `previous` is the row above, all zero for the
// first row.
void UnfilterRow(uint8_t type, uint8_t* row, const uint8_t* previous, size_t row_bytes,
                 size_t pixel_bytes) {
  for (size_t i = 0; i < row_bytes; ++i) {
    int left = i >= pixel_bytes ? row[i - pixel_bytes] : 0;
    int up = previous[i];
    int up_left = i >= pixel_bytes ? previous[i - pixel_bytes] : 0;
    int prediction = 0;
    switch (type) {
      case kNone:
        break;
      case kSub:
        prediction = left;
        break;
      case kUp:
        prediction = up;
        break;
      case kAverage:
        prediction = (left + up) / 2;
        break;
      case kPaeth:
        prediction = PaethPredictor(left, up, up_left);
        break;
    }
    row[i] = static_cast<uint8_t>(row[i] + prediction);
  }
}

}  // namespace

std::vector<uint8_t> Unfilter(std::span<const uint8_t> filtered, size_t rows, size_t row_bytes,
                              size_t pixel_bytes) {
  if (filtered.size() != rows * (row_bytes + 1))
    throw EInvalidGraphic("PNG image: the image data has the wrong size");
  std::vector<uint8_t> pixels(rows * row_bytes);
  std::vector<uint8_t> zero_row(row_bytes, 0);
  const uint8_t* previous = zero_row.data();
  for (size_t y = 0; y < rows; ++y) {
    const uint8_t* source = filtered.data() + y * (row_bytes + 1);
    uint8_t type = source[0];
    if (type > kPaeth)
      throw EInvalidGraphic("PNG image: unknown filter type " + std::to_string(type) + " in row " +
                            std::to_string(y));
    uint8_t* row = pixels.data() + y * row_bytes;
    std::copy(source + 1, source + 1 + row_bytes, row);
    UnfilterRow(type, row, previous, row_bytes, pixel_bytes);
    previous = row;
  }
  return pixels;
}

}  // namespace lcl::imaging

// Undoing PNG row filters, against the filters as the PNG standard states
// them byte by byte, for every filter type and sample layout.

#include "platform/imaging/png_filters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  if (pb <= pc) return static_cast<uint8_t>(b);
  return static_cast<uint8_t>(c);
}

// The reconstruction the standard gives, one byte at a time; returns the
// samples without the filter-type bytes.
Bytes ReferenceUnfilter(const Bytes& filtered, size_t rows, size_t row_bytes, size_t bpp) {
  Bytes out(rows * row_bytes);
  for (size_t y = 0; y < rows; ++y) {
    const uint8_t type = filtered[y * (row_bytes + 1)];
    for (size_t i = 0; i < row_bytes; ++i) {
      const int a = i >= bpp ? out[y * row_bytes + i - bpp] : 0;
      const int b = y > 0 ? out[(y - 1) * row_bytes + i] : 0;
      const int c = i >= bpp && y > 0 ? out[(y - 1) * row_bytes + i - bpp] : 0;
      const int x = filtered[y * (row_bytes + 1) + 1 + i];
      const int predictions[] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
      out[y * row_bytes + i] = static_cast<uint8_t>(x + predictions[type]);
    }
  }
  return out;
}

Bytes SamplesOf(const Bytes& unfiltered, size_t rows, size_t row_bytes) {
  Bytes samples;
  for (size_t y = 0; y < rows; ++y) {
    const auto row = unfiltered.begin() + static_cast<ptrdiff_t>(y * (row_bytes + 1) + 1);
    samples.insert(samples.end(), row, row + static_cast<ptrdiff_t>(row_bytes));
  }
  return samples;
}

struct Layout {
  size_t bpp;    // bytes per pixel: grey, grey and alpha, RGB, RGBA
  size_t width;  // in pixels
};

class PngFilters : public testing::TestWithParam<Layout> {};

// Rows of random bytes under each filter type in turn, the first row
// included, and then under types in random order.
TEST_P(PngFilters, RebuildTheSamplesAsTheStandardDoes) {
  const auto [bpp, width] = GetParam();
  const size_t row_bytes = bpp * width, rows = 12;
  std::mt19937 random(static_cast<unsigned>(bpp * 100 + width));
  for (int order = 0; order < 6; ++order) {
    Bytes filtered(rows * (row_bytes + 1));
    for (uint8_t& byte : filtered) byte = static_cast<uint8_t>(random());
    for (size_t y = 0; y < rows; ++y)
      filtered[y * (row_bytes + 1)] =
          static_cast<uint8_t>(order < 5 ? order : random() % 5);
    const Bytes expected = ReferenceUnfilter(filtered, rows, row_bytes, bpp);
    Bytes unfiltered = filtered;
    lcl::imaging::Unfilter(unfiltered, rows, row_bytes, bpp);
    EXPECT_EQ(SamplesOf(unfiltered, rows, row_bytes), expected) << "filter order " << order;
  }
}

INSTANTIATE_TEST_SUITE_P(SampleLayouts, PngFilters,
                         testing::Values(Layout{1, 1}, Layout{1, 17}, Layout{2, 9}, Layout{3, 1},
                                         Layout{3, 13}, Layout{4, 2}, Layout{4, 33}));

}  // namespace

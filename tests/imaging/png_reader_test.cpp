// Decoding PNG files made by other encoders, one per filter type and pixel
// layout.

#include "platform/imaging/png_reader.h"

#include <gtest/gtest.h>

#include "imaging/icon_fixtures.h"
#include "platform/rtl/exceptions.h"

namespace {

using fixtures::Bytes;
using lcl::TIconImage;
using lcl::imaging::DecodePng;

// The 16 by 12 pixels from which the files in data/ were made
// (0xAARRGGBB): netpbm's pnmtopng wrote the rgba_filter files, each with
// every row under the one filter type its name gives, ImageMagick the one
// with ancillary chunks. The red gradient makes the Paeth predictor choose
// between equally near neighbours; green is noise.
uint32_t Noise(uint32_t x, uint32_t y, uint32_t channel) {
  return ((x * 73856093u ^ y * 19349663u ^ channel * 83492791u) * 2654435761u) >> 24;
}

uint32_t FixturePixel(uint32_t x, uint32_t y) {
  uint32_t r = (10 * x - 5 * y + 60) & 255;
  uint32_t g = Noise(x, y, 1);
  uint32_t b = (x * y * 3 + (x ^ y)) & 255;
  uint32_t a = (250 - 9 * x - 7 * y + Noise(x, y, 3) % 8) & 255;
  return a << 24 | r << 16 | g << 8 | b;
}

struct Layout {
  const char* file;
  uint32_t (*expected)(uint32_t x, uint32_t y);
};

uint32_t Opaque(uint32_t x, uint32_t y) { return FixturePixel(x, y) | 0xFF000000u; }
uint32_t GreyWithAlpha(uint32_t x, uint32_t y) {
  uint32_t grey = (FixturePixel(x, y) >> 16) & 255;
  return (FixturePixel(x, y) & 0xFF000000u) | grey << 16 | grey << 8 | grey;
}

void ExpectPixels(const TIconImage& image, uint32_t (*expected)(uint32_t, uint32_t)) {
  ASSERT_EQ(image.Width, 16);
  ASSERT_EQ(image.Height, 12);
  ASSERT_EQ(image.Pixels.size(), 16u * 12);
  for (uint32_t y = 0; y < 12; ++y)
    for (uint32_t x = 0; x < 16; ++x)
      EXPECT_EQ(image.Pixels[y * 16 + x], expected(x, y)) << "at " << x << "," << y;
}

class PngLayouts : public testing::TestWithParam<Layout> {};

TEST_P(PngLayouts, DecodeToTheSourcePixels) {
  ExpectPixels(DecodePng(fixtures::TestData(GetParam().file)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FilterTypesAndColourTypes, PngLayouts,
                         testing::Values(Layout{"rgba_filter0.png", FixturePixel},
                                         Layout{"rgba_filter1.png", FixturePixel},
                                         Layout{"rgba_filter2.png", FixturePixel},
                                         Layout{"rgba_filter3.png", FixturePixel},
                                         Layout{"rgba_filter4.png", FixturePixel},
                                         Layout{"rgba_ancillary_chunks.png", FixturePixel},
                                         Layout{"rgb_paeth.png", Opaque},
                                         Layout{"grey_alpha_average.png", GreyWithAlpha}));

TEST(PngReader, JoinsTheImageDataOfSeveralIdatChunks) {
  std::vector<fixtures::PngChunk> chunks =
      fixtures::SplitPng(fixtures::TestData("rgba_filter4.png"));
  ASSERT_EQ(chunks[1].type, "IDAT");
  Bytes data = chunks[1].data;
  size_t third = data.size() / 3;
  chunks[1].data.assign(data.begin(), data.begin() + third);
  chunks.insert(chunks.begin() + 2,
                {{"IDAT", Bytes(data.begin() + third, data.begin() + 2 * third)},
                 {"tEXt", Bytes{'a', 0, 'b'}},
                 {"IDAT", Bytes(data.begin() + 2 * third, data.end())}});
  ExpectPixels(DecodePng(fixtures::JoinPng(chunks)), FixturePixel);
}

TEST(PngReader, ReadsImageDataSpreadOverSeveralDeflateBlocks) {
  // 200 rows of 100 pixels are more than one stored block holds.
  fixtures::PngHeader header{100, 200, 8, 2, 0};
  Bytes filtered;
  for (uint32_t y = 0; y < header.height; ++y) {
    filtered.push_back(0);
    for (uint32_t x = 0; x < header.width; ++x)
      filtered.insert(filtered.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7});
  }
  TIconImage image = DecodePng(fixtures::MakePng(header, filtered));
  EXPECT_EQ(image.Pixels[199 * 100 + 99], 0xFF63C707u);
}

TEST(PngReader, RefusesALargeImageWithLittleDataOnTheDataNotOnMemory) {
  fixtures::PngHeader header{16000, 4000, 8, 6, 0};
  try {
    DecodePng(fixtures::MakePng(header, Bytes(18, 0)));
    FAIL() << "no exception";
  } catch (const lcl::EInvalidGraphic& error) {
    EXPECT_EQ(error.Message(),
              "PNG image: the data decompresses to 18 bytes, the image needs 256004000");
  }
}

}  // namespace

// The application icon in resources/: its file layout, read byte by byte,
// and its images as the icon reader gives them.

#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/icon_fixtures.h"
#include "platform/imaging/icon.h"

namespace {

using fixtures::Bytes;
using fixtures::U16LE;
using fixtures::U32BE;
using fixtures::U32LE;

// The image sizes in directory order, largest first.
constexpr int kSizes[] = {256, 128, 64, 48, 32, 16};

class ApplicationIcon : public testing::Test {
 protected:
  // Read afresh for each test, relative to the source tree.
  Bytes file_ = fixtures::ReadFile("resources/project1.ico");

  // Slices out image `index` by the offset and size that its directory entry holds.
  std::span<const uint8_t> Image(size_t index) const {
    return std::span(file_).subspan(U32LE(file_, fixtures::EntryOffset(index)),
                                    U32LE(file_, fixtures::EntrySize(index)));
  }
};

TEST_F(ApplicationIcon, HasSixImagesFollowingTheDirectoryWithoutGaps) {
  // A 6-byte header and six 16-byte directory entries must fit before anything is read.
  ASSERT_GE(file_.size(), 6u + 6 * 16);
  // Reserved word 0, type 1 (icon), then the image count.
  EXPECT_EQ(U16LE(file_, 0), 0u);
  EXPECT_EQ(U16LE(file_, 2), 1u);
  ASSERT_EQ(U16LE(file_, 4), 6u);
  // The first image must start right after the directory, at byte 102, and each later one where
  // the one before ends; a final total equal to the file size rules out gaps and trailing bytes.
  uint32_t next = 6 + 6 * 16;
  for (size_t i = 0; i < 6; ++i) {
    size_t entry = fixtures::EntryAt(i);
    // A side of 256 is stored in its byte as 0, hence the % 256.
    EXPECT_EQ(file_[entry], kSizes[i] % 256) << "width of image " << i;
    EXPECT_EQ(file_[entry + 1], kSizes[i] % 256) << "height of image " << i;
    EXPECT_EQ(U16LE(file_, entry + 6), 32u) << "bits per pixel of image " << i;
    EXPECT_EQ(U32LE(file_, fixtures::EntryOffset(i)), next) << "offset of image " << i;
    next += U32LE(file_, fixtures::EntrySize(i));
  }
  EXPECT_EQ(next, file_.size());
}

TEST_F(ApplicationIcon, StoresTheLargestImageAsPngWithOneIdat) {
  std::span<const uint8_t> png = Image(0);
  const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
  std::vector<fixtures::PngChunk> chunks = fixtures::SplitPng(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  const Bytes& ihdr = chunks[0].data;
  ASSERT_EQ(ihdr.size(), 13u);
  // IHDR holds big-endian width and height, then bit depth 8 and colour type 6 (RGBA, eight bits a
  // channel), not interlaced.
  EXPECT_EQ(U32BE(ihdr, 0), 256u);
  EXPECT_EQ(U32BE(ihdr, 4), 256u);
  EXPECT_EQ(ihdr[8], 8) << "bit depth";
  EXPECT_EQ(ihdr[9], 6) << "colour type";
  EXPECT_EQ(ihdr[12], 0) << "interlace method";
}

TEST_F(ApplicationIcon, StoresTheSmallerImagesAsBitmapsWithMasks) {
  for (size_t i = 1; i < 6; ++i) {
    std::span<const uint8_t> bitmap = Image(i);
    uint32_t n = static_cast<uint32_t>(kSizes[i]);
    ASSERT_GE(bitmap.size(), 40u);
    EXPECT_EQ(U32LE(bitmap, 0), 40u) << "header size of image " << i;
    EXPECT_EQ(U32LE(bitmap, 4), n) << "width of image " << i;
    // The bitmap's height counts the colour rows and the mask rows, so it is twice the side.
    EXPECT_EQ(U32LE(bitmap, 8), 2 * n) << "height of image " << i;
    EXPECT_EQ(U16LE(bitmap, 14), 32u) << "bits per pixel of image " << i;
    EXPECT_EQ(U32LE(bitmap, 16), 0u) << "compression of image " << i;
    EXPECT_EQ(U32LE(bitmap, 32), 0u) << "palette size of image " << i;
    // A 40-byte header, 4 bytes a pixel, and a one-bit mask whose rows are padded to 32 bits: for
    // 16, 40 + 1024 + 16 × 4 = 1128 bytes.
    EXPECT_EQ(bitmap.size(), 40 + n * n * 4 + (n + 31) / 32 * 4 * n) << "size of image " << i;
  }
}

TEST_F(ApplicationIcon, LoadsAllSizesWithTransparentAndOpaquePixels) {
  lcl::TIcon icon;
  icon.LoadFromBytes(file_);
  ASSERT_EQ(icon.Images().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const lcl::TIconImage& image = icon.Images()[i];
    EXPECT_EQ(image.Width, kSizes[i]);
    EXPECT_EQ(image.Height, kSizes[i]);
    // The pixels are read as ARGB: alpha in the top byte, red in bits 16 to 23, green in bits 8 to
    // 15.
    auto alpha = [](uint32_t pixel) { return pixel >> 24; };
    auto transparent = std::count_if(image.Pixels.begin(), image.Pixels.end(),
                                     [&](uint32_t p) { return alpha(p) == 0; });
    auto opaque = std::count_if(image.Pixels.begin(), image.Pixels.end(),
                                [&](uint32_t p) { return alpha(p) == 255; });
    EXPECT_GT(transparent, 0) << "size " << kSizes[i];
    EXPECT_GT(opaque, 0) << "size " << kSizes[i];
    // The pixel two thirds of the way down, in the middle column: for 48 that is row 32, column
    // 24, index 32 × 48 + 24 = 1560.
    uint32_t in_ball =
        image.Pixels[static_cast<size_t>(kSizes[i] * 2 / 3 * kSizes[i] + kSizes[i] / 2)];
    EXPECT_EQ(alpha(in_ball), 255u) << "size " << kSizes[i];
    EXPECT_GT((in_ball >> 16) & 255, 150u) << "red in the ball, size " << kSizes[i];
    EXPECT_LT((in_ball >> 8) & 255, 100u) << "green in the ball, size " << kSizes[i];
  }
  // ImageOfSize finds only exact sizes; 20 is not among the six.
  ASSERT_NE(icon.ImageOfSize(16), nullptr);
  EXPECT_EQ(icon.ImageOfSize(16)->Width, 16);
  EXPECT_EQ(icon.ImageOfSize(20), nullptr);
}

}  // namespace

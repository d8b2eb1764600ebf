// Icon images stored as 32-bit bitmaps with their masks.

#include <gtest/gtest.h>

#include "imaging/icon_fixtures.h"
#include "platform/imaging/icon.h"

namespace {

using fixtures::Bytes;

// A 3 by 3 bitmap, rows bottom-up: the pixel of column x and stored row r
// has blue x, green r, red 100 + x + 3r and the alpha given.
Bytes Pixels(const uint8_t (&alpha)[9]) {
  Bytes bgra;
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 3; ++x)
      bgra.insert(bgra.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(r),
                               static_cast<uint8_t>(100 + x + 3 * r), alpha[3 * r + x]});
  return bgra;
}

// Mask rows of 32 bits, bottom-up; here the leftmost pixel of the bottom
// row and the rightmost of the top row are masked.
const Bytes kMask = {0x80, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0};

lcl::TIcon LoadBitmapIcon(const Bytes& bitmap) {
  lcl::TIcon icon;
  icon.LoadFromBytes(fixtures::MakeIco({{3, 3, bitmap}}));
  return icon;
}

uint32_t At(const lcl::TIconImage& image, int x, int y) { return image.Pixels[y * 3 + x]; }

TEST(IconBitmap, TurnsBottomUpBgraIntoTopDownArgbWithTheMaskApplied) {
  const uint8_t alpha[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  lcl::TIcon icon = LoadBitmapIcon(fixtures::MakeIconBitmap(3, Pixels(alpha), kMask));
  const lcl::TIconImage& image = icon.Images().at(0);
  ASSERT_EQ(image.Width, 3);
  ASSERT_EQ(image.Height, 3);
  EXPECT_EQ(At(image, 0, 2), 0x00640000u);  // stored first, masked
  EXPECT_EQ(At(image, 1, 2), 0x14650001u);
  EXPECT_EQ(At(image, 2, 1), 0x3C690102u);
  EXPECT_EQ(At(image, 1, 0), 0x506B0201u);
  EXPECT_EQ(At(image, 2, 0), 0x006C0202u);  // stored last, masked
}

TEST(IconBitmap, WithoutAnyAlphaIsOpaqueWhereTheMaskIsClear) {
  const uint8_t no_alpha[9] = {};
  lcl::TIcon icon = LoadBitmapIcon(fixtures::MakeIconBitmap(3, Pixels(no_alpha), kMask));
  const lcl::TIconImage& image = icon.Images().at(0);
  EXPECT_EQ(At(image, 0, 2) >> 24, 0u);
  EXPECT_EQ(At(image, 1, 1), 0xFF680101u);
  EXPECT_EQ(At(image, 2, 0) >> 24, 0u);
}

}  // namespace

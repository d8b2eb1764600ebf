// TSurface: size limits, the starting pixels and moving.

#include <gtest/gtest.h>

#include <utility>

#include "platform/graphics/surface.h"
#include "platform/rtl/exceptions.h"

using lcl::TSurface;

namespace {

// Small surfaces take their pixels from cairo, large ones from a mapping of
// their own.
TEST(Surface, StartsOpaqueWhiteWithAndWithoutAlpha) {
  // One small and one large size, so both ways of getting pixels are tested; every pixel must
  // start as 0xFFFFFFFF, opaque white, in ARGB32 and in RGB24 alike.
  for (const auto& [w, h] : {std::pair{7, 3}, {465, 608}}) {
    for (const bool with_alpha : {false, true}) {
      const TSurface surface(w, h, with_alpha);
      ASSERT_FALSE(surface.Empty());
      EXPECT_EQ(cairo_image_surface_get_format(surface.CairoSurface()),
                with_alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24);
      EXPECT_EQ(surface.Opaque(), !with_alpha);
      for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) ASSERT_EQ(surface.Pixel(x, y), 0xFFFFFFFFu) << w;
    }
  }
}

TEST(Surface, SizeOfZeroOrLessIsEmpty) {
  // INT32_MIN as a height must also give an empty surface, and MarkDirty and Flush on it must not
  // fail.
  for (const auto& [w, h] : {std::pair{0, 10}, {10, 0}, {-1, 5}, {5, -2147483647 - 1}}) {
    TSurface surface(w, h);
    EXPECT_TRUE(surface.Empty());
    EXPECT_EQ(surface.Width(), 0);
    EXPECT_EQ(surface.Height(), 0);
    surface.MarkDirty();
    surface.Flush();
  }
}

TEST(Surface, AbsurdSizeIsRefused) {
  // 16384 is the largest side accepted; one more on either side throws EOutOfResources, as does
  // 2147483647 by 2147483647.
  for (const auto& [w, h] : {std::pair{16385, 1}, {1, 16385}, {2147483647, 2147483647}})
    EXPECT_THROW(TSurface(w, h), lcl::EOutOfResources) << w << " x " << h;
  EXPECT_NO_THROW(TSurface(16384, 1));
}

TEST(Surface, MovingHandsOverThePixelsAndLeavesTheSourceEmpty) {
  TSurface source(4, 2);
  // Row(y) gives direct access to the row's pixels, without cairo.
  source.Row(1)[3] = 0xFF123456u;
  TSurface moved(std::move(source));
  EXPECT_TRUE(source.Empty());
  EXPECT_EQ(source.Width(), 0);
  EXPECT_EQ(moved.Pixel(3, 1), 0xFF123456u);

  // The target first holds 9 by 9 pixels of its own; after the move it must report the 4 by 2 size
  // it took over.
  TSurface target(9, 9);
  target = std::move(moved);
  EXPECT_TRUE(moved.Empty());
  EXPECT_EQ(target.Width(), 4);
  EXPECT_EQ(target.Height(), 2);
  EXPECT_EQ(target.Pixel(3, 1), 0xFF123456u);
}

// The order matters: Flush after cairo draws, so that direct reads see cairo's pixels; MarkDirty
// and Flush after a direct write, so that cairo sees it. The copy is made through cairo, so a
// green pixel in it proves cairo read the write; only the low 24 bits are compared, leaving alpha
// aside.
void ExpectCairoSeesPixelsWrittenDirectlyOnceFlushed(int32_t width, int32_t height) {
  TSurface surface(width, height);
  cairo_t* cr = cairo_create(surface.CairoSurface());
  cairo_paint(cr);  // black, through cairo
  surface.Flush();
  EXPECT_EQ(surface.Pixel(0, 0) & 0xFFFFFFu, 0u);
  surface.Row(0)[1] = 0xFF00FF00u;
  surface.MarkDirty();
  surface.Flush();
  TSurface copy(2, 1);
  cairo_t* copier = cairo_create(copy.CairoSurface());
  cairo_set_source_surface(copier, surface.CairoSurface(), 0, 0);
  cairo_paint(copier);
  copy.Flush();
  EXPECT_EQ(copy.Pixel(1, 0) & 0xFFFFFFu, 0x00FF00u);
  cairo_destroy(copier);
  cairo_destroy(cr);
}

TEST(Surface, CairoSeesPixelsWrittenDirectlyOnceFlushed) {
  for (const auto& [w, h] : {std::pair{2, 1}, {465, 608}}) {
    SCOPED_TRACE(w);
    ExpectCairoSeesPixelsWrittenDirectlyOnceFlushed(w, h);
  }
}

}  // namespace
